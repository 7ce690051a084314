/*
 * Reads font descriptions from JSON and keeps finished styles in one table for the whole program.
 * parse() only builds a style; it can be looked up once define() has stored it, which replaces an
 * earlier style of that name. named() returns a copy, so a later define() does not change styles
 * already handed out.
 */
#include "platform/gpu/FontStyle.h"

#include "platform/core/Errors.h"
#include "platform/core/Json.h"

#include <charconv>
#include <map>

namespace platform::gpu {

namespace {

constexpr double DEFAULT_OUTLINE_WIDTH = 0.1;

std::map<std::string, FontStyle, std::less<>>& styles()
{
    static std::map<std::string, FontStyle, std::less<>> byName;
    return byName;
}

Color readColor(const Value& value)
{
    const std::string text = value.toText();
    const char* const end = text.data() + text.size();
    Color color = 0;
    // from_chars() has to stop exactly at the end: "#FFD2G0" has the right length, but stops at
    // the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, color, 16).ptr != end) {
        throw FormatError("\"" + text + "\" is not a colour");
    }
    return color;
}

} // namespace

FontStyle FontStyle::parse(std::string_view json)
{
    const Value fields = parseJson(json);
    if (!fields.isRecord()) {
        throw FormatError("a font is a JSON object");
    }
    FontStyle style;
    if (fields["face"].toText() == "body") {
        style.face = vec::Font::body;
    }
    const List& colors = fields["gradient"].list();
    for (size_t index = 0; index < colors.size(); ++index) {
        // Spreads the colours evenly: three land at 0, 0.5 and 1. The max() keeps a single colour
        // at 0, where 0 / 0 would give no number.
        style.gradient.push_back(
            {double(index) / double(std::max<size_t>(colors.size() - 1, 1)), readColor(colors[index])});
    }
    if (fields.has("outline")) {
        // A width without an outline has no effect.
        const double width = fields.has("outlineWidth") ? fields["outlineWidth"].toReal() : DEFAULT_OUTLINE_WIDTH;
        style.outline = vec::Outline{readColor(fields["outline"]), width};
    }
    if (fields.has("shadow")) {
        style.shadow = vec::Shadow{.offset = {0, fields["shadow"].toReal()}};
    }
    return style;
}

void FontStyle::define(std::string name, FontStyle style)
{
    styles()[std::move(name)] = std::move(style);
}

FontStyle FontStyle::named(std::string_view name)
{
    const auto found = styles().find(name);
    return found == styles().end() ? FontStyle{} : found->second;
}

} // namespace platform::gpu
