/*
 * Looks for a text under Paths::share() first, and under Paths::data() only if it is absent there.
 * The callback runs before load() returns.
 */
#include "velloqengine/file/FileLoader.h"

#include "platform/core/Files.h"

namespace velloqengine {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::optional<std::string> readText(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    std::optional<std::string> text = readFile(file);
    if (!text) {
        // A file that exists but cannot be read is an error, not an absence: load() throws, and
        // the callback is not called.
        throw std::runtime_error("cannot read " + file.string());
    }
    if (text->starts_with(BYTE_ORDER_MARK)) {
        text->erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

} // namespace

void FileLoader::load(std::string_view path, const TextCallback& callback)
{
    std::optional<std::string> text = readText(Paths::share() / path);
    if (!text && Paths::hasData()) {
        text = readText(Paths::data() / path);
    }
    callback(text);
}

} // namespace velloqengine
