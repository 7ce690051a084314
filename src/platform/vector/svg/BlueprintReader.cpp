/*
 * Turns an SVG tree into a Blueprint whose parts follow document order. Unnamed art gathers in a
 * pending list that becomes one leaf when a part, a change of frame or the end interrupts it.
 * Groups without a name are seen through: their matrix, opacity and frame pass down in a context.
 * Each named element gets a fresh reader, whose result becomes the content of a part here.
 */
#include "platform/vector/svg/BlueprintReader.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/svg/SvgSyntax.h"
#include "platform/vector/svg/TextReader.h"

#include <fmt/core.h>

#include <cmath>

namespace platform::vec {

namespace {

bool placesClip(pugi::xml_node node)
{
    // An href with "#" points at an element rather than at a clip file of its own.
    return svg::is(node, "use") && !text::contains(node.attribute("href").value(), "#");
}

bool isPart(pugi::xml_node node)
{
    return node.attribute("data-name") || svg::is(node, "text") || placesClip(node);
}

bool hasStructure(pugi::xml_node node)
{
    // find_child tests the children with this same function, so the search goes down the whole
    // subtree and stops at the first match.
    return isPart(node) || node.attribute("data-frame") || node.find_child(hasStructure);
}

// From the element's own space, in which its instance's origin lies, to its parent's.
Matrix placementOf(pugi::xml_node node)
{
    return svg::is(node, "use") || svg::is(node, "rect") ? svg::transformWithPosition(node) : svg::transform(node);
}

// False when the matrix skews, which a display object cannot.
bool place(Blueprint::Part& part, const Matrix& matrix)
{
    constexpr double tolerance = 1e-3;
    part.position = {matrix.tx, matrix.ty};
    // An unturned mirror keeps rotation 0: with a = -1 and d = 1, atan2 would give half a turn,
    // and the flip would move to the y scale.
    part.rotation = matrix.b == 0 && matrix.c == 0 ? 0 : std::atan2(matrix.b, matrix.a);
    // Undoing the rotation leaves the scales on the diagonal and any skew in c. For a = 0, b = 2,
    // c = -3, d = 0 the angle is 90 degrees and the scale (2, 3).
    const Matrix upright = matrix.then(Matrix::rotation(-part.rotation));
    part.scale = {upright.a, upright.d};
    return std::abs(upright.c) <= tolerance * std::abs(upright.d);
}

} // namespace

std::shared_ptr<const Blueprint> BlueprintReader::read(const SvgFile& file)
{
    return BlueprintReader(file, file.path().stem().string()).readWhole(file.root());
}

BlueprintReader::BlueprintReader(const SvgFile& file, std::string path) : file_(file)
{
    blueprint_.path = std::move(path);
}

std::shared_ptr<const Blueprint> BlueprintReader::readWhole(pugi::xml_node node)
{
    if (placesClip(node)) {
        // Copied, as the loaded clip is const, while the bounds stated on this element may still
        // replace the copy's.
        blueprint_ = *ClipLibrary::load(file_.path().parent_path() / node.attribute("href").value());
    } else if (svg::is(node, "g") || svg::is(node, "svg")) {
        readMask(node);
        // Starts from an empty context, because readPart has already put a named group's own
        // transform and opacity on its part.
        readChildren(node, {});
    } else {
        // The part already carries this element's placement, so the inverse cancels it in the art,
        // which would otherwise be moved twice.
        pieces_.push_back({{&file_, node}, placementOf(node).inverted()});
    }
    finishLeaf();
    if (const auto bounds = svg::box(node, "data-bounds")) {
        blueprint_.statedBounds[Blueprint::EVERY_FRAME] = *bounds;
    }
    // Moves the result out, so a reader serves for one read.
    return std::make_shared<const Blueprint>(std::move(blueprint_));
}

void BlueprintReader::readChildren(pugi::xml_node group, const Context& context)
{
    for (const pugi::xml_node child : group.children()) {
        if (svg::isGraphic(child)) {
            readElement(child, context);
        }
    }
}

void BlueprintReader::readElement(pugi::xml_node node, Context context)
{
    // The context is a copy, so siblings are unaffected; 0.5 inside 0.5 gives 0.25.
    context.opacity *= svg::number(node, "opacity", 1);
    const bool isFrame = node.attribute("data-frame");
    if (isFrame && (!svg::is(node, "g") || isPart(node) || context.frame != Blueprint::EVERY_FRAME)) {
        fail("a frame must be a <g> without a name, and not inside another frame of the same clip");
    }
    // Tested before hiding: a hidden part is kept as invisible, whereas a hidden unnamed group is
    // dropped with everything in it.
    if (isPart(node)) {
        readPart(node, context);
    } else if (!isFrame && svg::isHidden(node)) {
        return;
    } else if (hasStructure(node)) {
        // Masks are read only for a whole blueprint, so a group that is seen through has nowhere
        // to keep one.
        if (node.attribute("clip-path")) {
            fail("a group that has a clip path and holds names, texts or frames needs a name itself");
        }
        context.matrix = svg::transform(node).then(context.matrix);
        context.frame = isFrame ? readFrame(node, context.matrix) : context.frame;
        readChildren(node, context);
    } else {
        // A leaf belongs to a single frame, so art for another frame closes the pending one.
        if (piecesFrame_ != context.frame) {
            finishLeaf();
            piecesFrame_ = context.frame;
        }
        pieces_.push_back({{&file_, node}, context.matrix, context.opacity});
    }
}

void BlueprintReader::readPart(pugi::xml_node node, const Context& context)
{
    // Earlier art must go into the list first, to keep its place before this part.
    finishLeaf();
    Blueprint::Part part{.frame = context.frame,
                         .name = node.attribute("data-name").value(),
                         .alpha = context.opacity,
                         .visible = !svg::isHidden(node)};
    Matrix matrix = placementOf(node).then(context.matrix);
    if (svg::is(node, "text")) {
        const Blueprint::Text text = svg::readText({&file_, node});
        const Point corner = svg::textCorner(node, text);
        matrix = Matrix::translation(corner.x, corner.y).then(matrix);
        part.content = text;
    } else {
        // The path grows with each level, so a failure inside "handle" of "door" is reported in
        // "door/handle".
        part.content = BlueprintReader(file_, blueprint_.path + "/" + part.name).readWhole(node);
    }
    // The matrix includes the groups above, so a skew on one of them fails here too; unnamed art
    // keeps its full matrix and may be skewed.
    if (!place(part, matrix)) {
        fail(fmt::format("\"{}\" is skewed", part.name));
    }
    blueprint_.parts.push_back(std::move(part));
}

int BlueprintReader::readFrame(pugi::xml_node group, const Matrix& matrix)
{
    const int frame = toInt(svg::number(group, "data-frame"));
    if (frame < 1) {
        fail("frames count from 1");
    }
    // The highest number counts, not how many groups there are: frames 1 and 5 make at least five.
    blueprint_.totalFrames = std::max(blueprint_.totalFrames, frame);
    for (svg::Scanner labels(group.attribute("data-label").value()); !labels.atEnd();) {
        const std::string_view label = labels.word();
        if (label.empty()) {
            labels.fail();
        }
        blueprint_.labels.push_back({std::string(label), frame});
    }
    if (const auto bounds = svg::box(group, "data-bounds")) {
        // Brought into the clip's space, since the group's own transform is not kept anywhere
        // else.
        blueprint_.statedBounds[frame] = matrix.apply(*bounds);
    }
    return frame;
}

void BlueprintReader::readMask(pugi::xml_node group)
{
    const std::string_view reference = group.attribute("clip-path").value();
    if (!svg::isUrl(reference)) {
        return;
    }
    const SvgElement clipPath = file_.resolve(reference);
    std::vector<Leaf::Piece> shapes;
    for (const pugi::xml_node shape : clipPath.node.children()) {
        if (svg::isGraphic(shape)) {
            // The reference may resolve into another file, so each piece carries the file it was
            // found in.
            shapes.push_back({{clipPath.file, shape}, svg::transform(clipPath.node)});
        }
    }
    blueprint_.mask = std::make_shared<const Leaf>(shapes);
}

void BlueprintReader::finishLeaf()
{
    // With nothing pending this adds no part, so callers need not check first.
    if (!pieces_.empty()) {
        blueprint_.parts.push_back({.content = std::make_shared<const Leaf>(pieces_), .frame = piecesFrame_});
        pieces_.clear();
    }
}

void BlueprintReader::fail(std::string_view problem) const
{
    throw FormatError(fmt::format("in {}, {}", blueprint_.path, problem));
}

} // namespace platform::vec
