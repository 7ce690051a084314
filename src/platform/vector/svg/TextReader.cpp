/*
 * Turns an SVG text element into the blueprint of a text field and finds where that field stands.
 * readText looks for data-box first, since its presence decides the default alignment, the size of
 * the field and whether it sizes itself. textCorner needs the result of readText for the same
 * node: without a box it derives the corner from the height and font size found there.
 */
#include "platform/vector/svg/TextReader.h"

#include "platform/core/Text.h"
#include "platform/vector/svg/SvgSyntax.h"
#include "platform/vector/text/TextLayout.h"

namespace platform::vec::svg {

namespace {

Gradient readGradient(SvgElement gradient)
{
    // The href is followed one step here, and only when the gradient has no stops of its own.
    if (!gradient.node.child("stop") && gradient.node.attribute("href")) {
        gradient = gradient.file->resolve(gradient.node.attribute("href").value());
    }
    Gradient stops;
    for (const pugi::xml_node stop : gradient.node.children("stop")) {
        // The number is read without its unit, so 50% comes as 50 and the factor makes it 0.5.
        const double unit = inherited(stop, "offset").ends_with('%') ? 0.01 : 1;
        stops.push_back({number(stop, "offset") * unit, color(inherited(stop, "stop-color", "black")),
                         number(stop, "stop-opacity", 1)});
    }
    return stops;
}

Fill readFill(const SvgElement& element)
{
    const std::string_view paint = inherited(element.node, "fill", "black");
    const double alpha = inheritedNumber(element.node, "fill-opacity", 1);
    if (paint == "none") {
        return {.alpha = 0};
    }
    return isUrl(paint) ? Fill{0, alpha, readGradient(element.file->resolve(paint))} : Fill{color(paint), alpha};
}

TextFormat readFormat(const SvgElement& element, bool hasBox)
{
    const pugi::xml_node node = element.node;
    const std::string_view anchor = inherited(node, "text-anchor", hasBox ? "middle" : "start");
    const std::string_view valign = inherited(node, "data-valign");
    TextFormat format;
    format.font = text::contains(inherited(node, "font-family"), "Quicksand") ? Font::body : Font::heading;
    format.size = inheritedNumber(node, "font-size", format.size);
    format.fill = readFill(element);
    format.align = anchor == "start" ? Align::left : anchor == "end" ? Align::right : Align::center;
    // With a box, a value other than top or bottom keeps the default of TextFormat.
    if (valign == "top" || !hasBox) {
        format.verticalAlign = VerticalAlign::top;
    } else if (valign == "bottom") {
        format.verticalAlign = VerticalAlign::bottom;
    }
    format.wraps = inherited(node, "data-wrap") != "false";
    format.lineHeight = inheritedNumber(node, "data-line-height", format.lineHeight);
    format.letterSpacing = inheritedNumber(node, "letter-spacing", 0);
    return format;
}

std::optional<Outline> readOutline(pugi::xml_node node)
{
    const std::string_view stroke = inherited(node, "stroke", "none");
    if (stroke == "none") {
        return std::nullopt;
    }
    // SVG centres a stroke on the edge, so half of it lies outside: a stroke-width of 4 gives 2.
    return Outline{color(stroke), inheritedNumber(node, "stroke-width", 1) / 2};
}

std::optional<Shadow> readShadow(pugi::xml_node node)
{
    const std::string_view value = inherited(node, "data-shadow", "none");
    if (value == "none") {
        return std::nullopt;
    }
    Scanner scanner(value);
    // Braces evaluate from left to right, which the scanner relies on: "0 4 black 0.5" gives
    // offset, colour, opacity.
    return Shadow{scanner.point(), color(scanner.word()), scanner.atEnd() ? 1 : scanner.number()};
}

std::string readContent(pugi::xml_node node)
{
    std::vector<std::string> lines;
    for (const pugi::xml_node child : node.children()) {
        // Each run of text and each tspan makes a line of its own, an empty tspan an empty line.
        if (child.type() == pugi::node_pcdata || is(child, "tspan")) {
            lines.emplace_back(text::trim(child.text().get()));
        }
    }
    return text::join(lines, "\n");
}

} // namespace

Blueprint::Text readText(const SvgElement& element)
{
    const auto area = box(element.node, "data-box");
    const TextFormat format = readFormat(element, area.has_value());
    return {.text = readContent(element.node),
            .format = format,
            .width = area ? area->width : 0,
            .height = area ? area->height : format.size * format.lineHeight,
            .autoSizes = !area,
            .outline = readOutline(element.node),
            .shadow = readShadow(element.node)};
}

Point textCorner(pugi::xml_node node, const Blueprint::Text& text)
{
    if (const auto area = box(node, "data-box")) {
        return {area->x, area->y};
    }
    // Here y is the baseline, and capitals are centred in the line. At size 100 and line height
    // 1.2 the field is 120 high and capitals 72, so the top lies (120 + 72) / 2 = 96 above y.
    return {number(node, "x"), number(node, "y") - (text.height + text.format.size * TextLayout::CAP_HEIGHT) / 2};
}

} // namespace platform::vec::svg
