#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Bytes that are not UTF-8 count as the replacement character.
namespace platform::text {

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
std::string upperFirst(std::string_view text);
std::string validUtf8(std::string_view text);

// Each character as a text of its own.
std::vector<std::string> characters(std::string_view text);
size_t length(std::string_view text);

// The first `count` characters.
std::string left(std::string_view text, size_t count);

bool contains(std::string_view text, std::string_view part);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

// Keeps empty pieces, so the empty text gives one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string escapeHtml(std::string_view text);
std::string urlEncode(std::string_view text);

// Reads "+" as a blank and leaves a malformed escape as it stands.
std::string urlDecode(std::string_view text);

// In lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

} // namespace platform::text
