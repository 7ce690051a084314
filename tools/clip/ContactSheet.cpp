/*
 * Collects captioned pictures as cells of one container and draws that container into a bitmap at
 * the end. add rasterizes the clip at once, so the caller can move the same clip to another frame
 * and add it again. The pen holds the place of the next cell. startRow has to come before the
 * first add, since nothing else puts the pen at the margin.
 */
#include "ContactSheet.h"

#include "platform/core/Numbers.h"
#include "platform/vector/Picture.h"
#include "platform/vector/Rasterize.h"
#include "platform/vector/Shape.h"

#include <cmath>

namespace cliptool {

using namespace platform;

namespace {

constexpr double GAP = 12;
constexpr double CAPTION_HEIGHT = 20;
constexpr Color CLIP_BOUNDS_COLOR = 0xFF00FF;
constexpr Color TEXT_BOX_COLOR = 0x0060FF;

// The four strips lie inside the rectangle, so the right and bottom lines do not stick out of it.
void addFrame(vec::Shape& shape, const Rect& rect, Color color)
{
    shape.addRect({rect.x, rect.y, rect.width, 1}, {color});
    shape.addRect({rect.x, rect.bottom() - 1, rect.width, 1}, {color});
    shape.addRect({rect.x, rect.y, 1, rect.height}, {color});
    shape.addRect({rect.right() - 1, rect.y, 1, rect.height}, {color});
}

// The matrix leads from the container's space to the bitmap's. Each group puts its own matrix in
// front of it on the way down, and fields that are not shown get no frame.
void addTextBoxes(vec::Shape& shape, const vec::Container& container, const Matrix& matrix)
{
    for (const vec::DisplayObject* child : container.shownChildren()) {
        if (const auto* group = dynamic_cast<const vec::Container*>(child)) {
            addTextBoxes(shape, *group, group->matrix().then(matrix));
        } else if (dynamic_cast<const vec::TextField*>(child)) {
            addFrame(shape, matrix.apply(child->bounds()), TEXT_BOX_COLOR);
        }
    }
}

std::shared_ptr<vec::TextField> makeCaption(const std::string& text)
{
    auto caption = vec::TextField::create(0, CAPTION_HEIGHT, {.font = vec::Font::body, .size = 12, .fill = {0xFFFFFF}});
    caption->setOutline(vec::Outline{0x000000, 1});
    caption->setAutoSize(vec::Align::left);
    caption->setText(text);
    return caption;
}

} // namespace

void ContactSheet::startRow()
{
    // Measured from the whole sheet, so the tallest cell so far sets the distance; rounding up
    // keeps rows on whole pixels.
    pen_ = {GAP, std::ceil(sheet_->localBounds().bottom()) + GAP};
}

void ContactSheet::add(const vec::Clip& clip, const std::string& caption)
{
    const Matrix scaling = Matrix::scaling(settings_.scale);
    const Rect area = scaling.apply(clip.localBounds().united(clip.paintedBounds())).inflated(1);
    // Moves the area's corner to the bitmap's origin by whole pixels: an x of -3.4 is shifted by 4
    // and lands at 0.6, so the clip keeps its place relative to the pixel grid.
    const Matrix matrix = scaling.then(Matrix::translation(-std::floor(area.x), -std::floor(area.y)));
    const auto bitmap = vec::rasterize(clip, toInt(area.width) + 1, toInt(area.height) + 1, matrix);
    if (settings_.showsBounds) {
        vec::Shape lines;
        addTextBoxes(lines, clip, matrix);
        addFrame(lines, matrix.apply(clip.localBounds()), CLIP_BOUNDS_COLOR);
        vec::rasterize(lines, *bitmap);
    }

    const auto cell = vec::Container::create();
    const auto picture = vec::Picture::create(bitmap);
    picture->setY(CAPTION_HEIGHT);
    cell->addChild(picture);
    cell->addChild(makeCaption(caption));
    // The first cell of a row stays there even when it alone is wider than the sheet.
    if (pen_.x > GAP && pen_.x + cell->width() + GAP > settings_.width) {
        startRow();
    }
    cell->setPosition(pen_);
    sheet_->addChild(cell);
    pen_.x += cell->width() + GAP;
}

Bitmap ContactSheet::draw() const
{
    constexpr uint32_t opaque = 0xFF000000;
    const Rect bounds = sheet_->localBounds();
    // The background has no alpha of its own, so full alpha is added to it.
    Bitmap bitmap(toInt(bounds.right() + GAP), toInt(bounds.bottom() + GAP), opaque | settings_.background);
    vec::rasterize(*sheet_, bitmap);
    return bitmap;
}

} // namespace cliptool
