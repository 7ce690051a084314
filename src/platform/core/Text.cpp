/*
 * Text helpers on UTF-8, mostly over GLib. Its functions want valid, null-terminated text, which a
 * string_view does not promise, so validUtf8() makes a repaired copy before they see it.
 * Searching, splitting, trimming and URL coding work on the bytes as they are.
 */
#include "platform/core/Text.h"

#include <fmt/core.h>
#include <glib.h>

namespace platform::text {

namespace {

// Takes over a string that GLib allocated, which must be freed with g_free, and must not be null.
std::string take(gchar* owned)
{
    std::string text = owned;
    g_free(owned);
    return text;
}

} // namespace

std::string validUtf8(std::string_view text)
{
    return text.empty() ? std::string() : take(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

std::string toUpper(std::string_view text)
{
    return take(g_utf8_strup(validUtf8(text).c_str(), -1));
}

std::string toLower(std::string_view text)
{
    return take(g_utf8_strdown(validUtf8(text).c_str(), -1));
}

std::string upperFirst(std::string_view text)
{
    const std::string first = left(text, 1);
    // The size of first is measured in the repaired text, so the rest must be cut from that too: a
    // broken byte can grow to three. In "éa", first takes two bytes.
    return toUpper(first) + validUtf8(text).substr(first.size());
}

// Splits by code point, so a letter and a combining accent after it are two pieces.
std::vector<std::string> characters(std::string_view text)
{
    const std::string valid = validUtf8(text);
    std::vector<std::string> result;
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        result.emplace_back(at, static_cast<const char*>(g_utf8_next_char(at)));
    }
    return result;
}

size_t length(std::string_view text)
{
    return static_cast<size_t>(g_utf8_strlen(validUtf8(text).c_str(), -1));
}

std::string left(std::string_view text, size_t count)
{
    // g_utf8_substring must not be asked to go past the end, hence the limit. Count is in code
    // points, not bytes.
    return take(g_utf8_substring(validUtf8(text).c_str(), 0, static_cast<glong>(std::min(count, length(text)))));
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    // An empty `from` is found at 0, which puts `to` in front.
    if (const size_t at = result.find(from); at != std::string::npos) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // What is put in is not searched again. An empty `from` splits into characters, so "abc" with
    // "-" becomes "a-b-c".
    return join(split(text, from), to);
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // The result points into the caller's text and lives no longer than it. For text of blanks
    // alone, substr would throw at npos.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b". Empty text gives one empty piece, but none
// when the separator is empty too.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    if (separator.empty()) {
        return characters(text);
    }
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return result;
}

std::string escapeHtml(std::string_view text)
{
    return take(g_markup_escape_text(validUtf8(text).c_str(), -1));
}

std::string urlEncode(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        // Goes byte by byte, so "é" becomes "%C3%A9" and a space "%20".
        if (g_ascii_isalnum(c) || contains("-._~", {&c, 1})) {
            result += c;
        } else {
            // Where char is signed, a byte above 127 would be negative without the cast.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string urlDecode(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hex digits after it stays as it is, as in "100%".
        if (text[i] == '%' && i + 2 < text.size() && g_ascii_isxdigit(text[i + 1]) && g_ascii_isxdigit(text[i + 2])) {
            result += static_cast<char>(g_ascii_xdigit_value(text[i + 1]) * 16 + g_ascii_xdigit_value(text[i + 2]));
            i += 2;
        } else {
            // A plus stands for a space, as in form data; a real one comes as "%2B".
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

std::string md5(std::string_view bytes)
{
    // Summed over the raw bytes, since repairing them as UTF-8 would change the result. Gives 32
    // lowercase hex digits.
    return take(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

} // namespace platform::text
