/*
 * Splits markup into plain text and colour spans in a single pass. The reader looks at the front
 * of what is left: a tag or an entity is taken whole, and anything else is copied byte by byte.
 * Spans count bytes of the resulting text, not of the markup. A stack of open font tags ties each
 * closing tag to the span it ends.
 */
#include "platform/vector/text/Markup.h"

#include "platform/core/Text.h"

#include <glib.h>

#include <array>
#include <charconv>
#include <map>

namespace platform::vec {

namespace {

// Stops at the first character that is no digit, so "ff8800" followed by a quote still reads as
// 0xff8800. No digits at all, or a number beyond 32 bits, gives nothing.
std::optional<uint32_t> leadingNumber(std::string_view digits, int base)
{
    uint32_t number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return result.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

// What "&name;" stands for; empty when it is no entity.
std::string entityText(std::string_view name)
{
    static const std::map<std::string_view, std::string> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    if (const auto entry = named.find(name); entry != named.end()) {
        return entry->second;
    }
    if (!name.starts_with('#')) {
        return {};
    }
    const auto code = name.starts_with("#x") ? leadingNumber(name.substr(2), 16) : leadingNumber(name.substr(1), 10);
    // GLib writes no terminating zero, so the zeroed array supplies it. An invalid code leaves the
    // array empty, and so does code 0; both then count as no entity.
    std::array<char, 8> bytes{};
    if (code && g_unichar_validate(*code)) {
        g_unichar_to_utf8(*code, bytes.data());
    }
    return bytes.data();
}

class MarkupReader {
public:
    StyledText read(std::string_view markup)
    {
        while (!markup.empty()) {
            size_t taken = markup.front() == '<' ? readTag(markup) : markup.front() == '&' ? readEntity(markup) : 0;
            if (taken == 0) {
                // Taking at least one byte here is what keeps the loop moving.
                result_.text += markup[taken++];
            }
            markup.remove_prefix(taken);
        }
        return std::move(result_);
    }

private:
    // These two return the number of bytes taken, which is 0 when the markup does not start with such a thing.
    size_t readEntity(std::string_view markup)
    {
        // Just enough for "&#x10FFFF;", the longest form of the highest code point. A lone
        // ampersand is thus not paired with a distant semicolon.
        constexpr size_t longest = 10;
        const size_t end = markup.substr(0, longest).find(';');
        const std::string meaning = end == std::string_view::npos ? "" : entityText(markup.substr(1, end - 1));
        result_.text += meaning;
        return meaning.empty() ? 0 : end + 1;
    }

    size_t readTag(std::string_view markup)
    {
        const size_t end = markup.find_first_of("<>", 1);
        // Another opening bracket before the closing one, or a first character such as the blank
        // in "1 < 2", means plain text. Since end is at least 1, markup[1] exists.
        if (end == std::string_view::npos || markup[end] != '>' || !(g_ascii_isalpha(markup[1]) || markup[1] == '/')) {
            return 0;
        }
        const std::string tag = text::toLower(markup.substr(1, end - 1));
        // The search starts at 1 to keep the slash of a closing tag in its name, while "br/"
        // becomes "br".
        const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "br" || name == "/br") {
            result_.text += '\n';
        } else if (name == "font") {
            openFont(tag);
        } else if (name == "/font") {
            closeFont();
        }
        // Tags of other names are taken too, which drops them but keeps the text between them.
        return end + 1;
    }

    void openFont(std::string_view tag)
    {
        const size_t hash = tag.find('#', tag.find("color"));
        const auto color = hash == std::string_view::npos ? std::nullopt : leadingNumber(tag.substr(hash + 1), 16);
        // A font tag without a readable colour is pushed as well, else its closing tag would end
        // the span of an outer one. Indices are kept because the vector of spans may move as it
        // grows.
        openSpans_.push_back(color ? std::optional(result_.spans.size()) : std::nullopt);
        if (color) {
            // The end stays npos, up to the end of the text, unless a closing tag sets it.
            result_.spans.push_back({result_.text.size(), std::string::npos, *color});
        }
    }

    void closeFont()
    {
        if (!openSpans_.empty()) {
            if (const auto span = openSpans_.back()) {
                result_.spans[*span].end = result_.text.size();
            }
            openSpans_.pop_back();
        }
    }

    StyledText result_;
    std::vector<std::optional<size_t>> openSpans_;
};

} // namespace

StyledText parseMarkup(std::string_view markup)
{
    return MarkupReader().read(text::validUtf8(markup));
}

} // namespace platform::vec
