/*
 * Copies elements from parsed files into one document, with whatever they refer to, and works out
 * the room each takes. add() copies an element's tree below a wrapper group that carries the
 * placement and the inherited style, folds opacities, then measures the copy. Copying recurses:
 * copy() leaves references to copyUse() and copyAttribute(), and define() puts targets among the
 * definitions by calling copy() again. Measuring looks clip paths up in definitionsByUrl_, which
 * the copying fills, so it has to come last.
 */
#include "platform/vector/svg/LeafDocument.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/vector/svg/ShapeBounds.h"
#include "platform/vector/svg/SvgSyntax.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <sstream>

namespace platform::vec {

namespace {

// Counts nesting and followed references together, so a reference that leads back to itself ends
// here too.
constexpr int MAX_DEPTH = 100;
// Depth alone does not bound the work: 20 groups that each use the next one twice stay within
// MAX_DEPTH but ask for about a million copies.
constexpr int MAX_ELEMENTS = 100'000;

// An ancestor's opacity and transform are not among these, as SVG does not inherit them; add()
// takes both as arguments.
bool isInheritable(std::string_view attribute)
{
    return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute.starts_with("font") ||
           attribute == "color" || attribute == "paint-order" || attribute == "text-anchor" ||
           attribute == "letter-spacing";
}

// True when no fill is set on the node or above it, as SVG then fills with black.
bool hasFill(pugi::xml_node node)
{
    return svg::inherited(node, "fill") != "none";
}

bool hasStroke(pugi::xml_node node)
{
    return svg::inherited(node, "stroke", "none") != "none";
}

// For each `opacity`, librsvg draws on a spare surface as large as the whole document. A shape with only a fill or
// only a stroke looks the same without that.
void foldOpacity(pugi::xml_node node)
{
    // With both a fill and a stroke the two overlap, and fading them one by one would let the fill
    // show through the stroke.
    if (node.attribute("opacity") && svg::isShape(node) && hasFill(node) != hasStroke(node)) {
        const char* property = hasFill(node) ? "fill-opacity" : "stroke-opacity";
        // The inherited value is multiplied in because the attribute set here hides it: opacity
        // 0.5 under a fill-opacity of 0.5 gives 0.25.
        svg::set(node, property, numberToText(svg::number(node, "opacity") * svg::inheritedNumber(node, property, 1)));
        node.remove_attribute("opacity");
    }
    for (const pugi::xml_node child : node.children()) {
        foldOpacity(child);
    }
}

// Only for text inside a shared drawing, where no field can stand.
Rect roughTextBounds(pugi::xml_node node)
{
    // A text of length 10 at size 12 gets a width of 90 and, anchored in the middle, starts 45
    // left of x. As y is the baseline, the box reaches from 12 above it to 3 below.
    const double size = svg::inheritedNumber(node, "font-size", 12);
    const double width = 0.75 * size * static_cast<double>(text::length(node.text().get()));
    const std::string_view anchor = svg::inherited(node, "text-anchor");
    const double before = anchor == "middle" ? width / 2 : anchor == "end" ? width : 0;
    return {svg::number(node, "x") - before, svg::number(node, "y") - size, width, size * 1.25};
}

// Rasters round their size up, so 100 must not come out as 100.00000000001.
Rect withoutNoise(const Rect& rect)
{
    const auto snap = [](double value) { return std::round(value * 1024) / 1024; };
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.bottom()) - snap(rect.y)};
}

} // namespace

// Members are initialised in the order of their declaration, so document_ must stay before root_,
// and root_ before definitions_, in the class.
LeafDocument::LeafDocument() : root_(document_.append_child("svg")), definitions_(root_.append_child("defs"))
{
    svg::set(root_, "xmlns", "http://www.w3.org/2000/svg");
}

Rect LeafDocument::add(const SvgElement& element, const Matrix& matrix, double opacity)
{
    const pugi::xml_node wrapper = root_.append_child("g");
    svg::set(wrapper, "transform", svg::toText(matrix));
    // Goes from the nearest ancestor outwards and keeps the first value found, so an inner group's
    // fill wins over an outer one's.
    for (pugi::xml_node ancestor = element.node.parent(); ancestor; ancestor = ancestor.parent()) {
        for (const pugi::xml_attribute attribute : ancestor.attributes()) {
            if (isInheritable(attribute.name()) && !wrapper.attribute(attribute.name())) {
                copyAttribute(*element.file, attribute, wrapper, 0);
            }
        }
    }
    pugi::xml_node copied = copy(element, wrapper, 0);
    // Has to precede the measuring, which gives an empty box for a hidden element.
    for (const char* attribute : {"display", "visibility", "opacity"}) {
        copied.remove_attribute(attribute);
    }
    if (opacity < 1) {
        svg::set(copied, "opacity", numberToText(opacity));
    }
    foldOpacity(copied);
    // The walk starts below the wrapper, so the wrapper's matrix is handed in as the outer one.
    return withoutNoise(measure(copied, matrix, false));
}

std::string LeafDocument::toText(const Rect& viewBox)
{
    svg::set(root_, "viewBox", fmt::format("{} {} {} {}", viewBox.x, viewBox.y, viewBox.width, viewBox.height));
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    return text.str();
}

pugi::xml_node LeafDocument::copy(const SvgElement& element, pugi::xml_node parent, int depth)
{
    if (depth > MAX_DEPTH || ++elementCount_ > MAX_ELEMENTS) {
        throw FormatError(fmt::format("the references of {} never end", element.file->path().filename().string()));
    }
    if (element.node.type() != pugi::node_element) {
        return parent.append_copy(element.node);
    }
    if (svg::is(element.node, "use")) {
        return copyUse(element, parent, depth);
    }
    hasText_ = hasText_ || svg::is(element.node, "text");
    const pugi::xml_node copied = parent.append_child(element.node.name());
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        copyAttribute(*element.file, attribute, copied, depth);
    }
    // Definitions are skipped because define() brings over the ones that something refers to.
    for (const pugi::xml_node child : element.node.children()) {
        // An editor's own elements have a prefix, which this document does not declare.
        if (!text::contains(child.name(), ":") && !svg::is(child, "defs")) {
            copy({element.file, child}, copied, depth + 1);
        }
    }
    return copied;
}

pugi::xml_node LeafDocument::copyUse(const SvgElement& use, pugi::xml_node parent, int depth)
{
    const SvgElement target = use.file->resolve(use.node.attribute("href").value());
    const Matrix matrix = svg::transformWithPosition(use.node);
    if (svg::is(parent, "clipPath")) { // which may hold no groups
        const pugi::xml_node shape = copy(target, parent, depth + 1);
        // The shape's own transform applies first, then that of the use. When a use names another
        // use, the inner call passes here with the same parent, and each level adds its matrix.
        svg::set(shape, "transform", svg::toText(svg::transform(shape).then(matrix)));
        return shape;
    }
    // The position is already in the matrix, and href must not reach copyAttribute(), which would
    // add the target to the definitions as well.
    static const std::set<std::string_view> placing{"href", "x", "y", "width", "height", "transform"};
    const pugi::xml_node group = parent.append_child("g");
    for (const pugi::xml_attribute attribute : use.node.attributes()) {
        if (!placing.contains(attribute.name())) {
            copyAttribute(*use.file, attribute, group, depth);
        }
    }
    if (matrix != Matrix{}) {
        svg::set(group, "transform", svg::toText(matrix));
    }
    copy(target, group, depth + 1);
    return group;
}

// Needs the file that the attribute comes from, as "#a" may name something else in another. Ids
// are dropped, since an element may be copied several times and two files may share an id.
void LeafDocument::copyAttribute(const SvgFile& file, pugi::xml_attribute attribute, pugi::xml_node to, int depth)
{
    const std::string_view name = attribute.name();
    if (svg::isUrl(attribute.value())) {
        svg::set(to, attribute.name(), "url(#" + define(file.resolve(attribute.value()), depth) + ")");
    } else if (name == "href") {
        svg::set(to, "href", "#" + define(file.resolve(attribute.value()), depth));
    } else if (name != "id" && !text::contains(name, ":")) {
        to.append_copy(attribute);
    }
}

// Returns the id of the element's copy among the definitions.
std::string LeafDocument::define(const SvgElement& element, int depth)
{
    if (const auto known = idsOfSources_.find(element.node); known != idsOfSources_.end()) {
        return known->second;
    }
    // The element enters the map after its copy is complete, so one that refers to itself is
    // copied ever deeper until copy() throws.
    const pugi::xml_node copied = copy(element, definitions_, depth + 1);
    // Read after the copying, which may have defined others: a gradient that names a second one
    // gets d1 when that one took d0. Read before, both would be d0.
    std::string id = fmt::format("d{}", idsOfSources_.size());
    svg::set(copied, "id", id);
    idsOfSources_[element.node] = id;
    // Spelt just as copyAttribute() writes the value, so measure() finds a clip path without
    // parsing.
    definitionsByUrl_["url(#" + id + ")"] = copied;
    return id;
}

Rect LeafDocument::measure(pugi::xml_node node, const Matrix& outer, bool isClip) const
{
    if (svg::isHidden(node)) {
        return {};
    }
    const Matrix matrix = svg::transform(node).then(outer);
    Rect bounds;
    if (svg::isShape(node)) {
        const double stroke = !isClip && hasStroke(node) ? svg::inheritedNumber(node, "stroke-width", 1) : 0;
        // A clip counts by its outline, whatever its fill and stroke; any other shape with neither
        // of them takes no room.
        bounds = isClip || stroke > 0 || hasFill(node) ? svg::shapeBounds(node, matrix, stroke) : Rect{};
    } else if (svg::is(node, "text")) {
        bounds = matrix.apply(roughTextBounds(node));
    } else {
        for (const pugi::xml_node child : node.children()) {
            if (svg::isGraphic(child)) {
                bounds = bounds.united(measure(child, matrix, isClip));
            }
        }
    }
    const auto clip = definitionsByUrl_.find(std::string_view(node.attribute("clip-path").value()));
    // In objectBoundingBox units the clip's numbers are fractions of the shape's box, not lengths,
    // so the bounds are then left unclipped.
    if (clip != definitionsByUrl_.end() && svg::inherited(clip->second, "clipPathUnits") != "objectBoundingBox") {
        return bounds.intersected(measure(clip->second, matrix, true));
    }
    return bounds;
}

} // namespace platform::vec
