/*
 * Turns a display object into the pixels and texts of a bitmap, at once with rasterize() or spread
 * over several calls with PartwiseRaster, and writes bitmaps as PNG. PartwiseRaster cuts the
 * object into parts, each a path of children down to one that is drawn whole. drawAhead() may draw
 * the parts aside first; step() then draws them in order into the bitmap and adds the texts after
 * the last. Parts are bare pointers into the tree, so it must stay as it is until they are drawn.
 */
#include "platform/vector/Rasterize.h"

#include "platform/vector/Canvas.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Container.h"
#include "platform/vector/svg/Leaf.h"

#include <fmt/core.h>

#include <cmath>
#include <thread>
#include <typeinfo>

namespace platform::vec {

namespace {

void collectTexts(const DisplayObject& object, Bitmap& bitmap, const Matrix& matrix)
{
    const Rect area{0, 0, double(bitmap.width()), double(bitmap.height())};
    std::vector<DrawnText> texts;
    object.collectTexts(matrix, texts);
    for (DrawnText& text : texts) {
        // A text partly inside the bitmap is kept with its full bounds; one wholly outside is
        // dropped.
        if (!text.bounds.intersected(area).isEmpty()) {
            bitmap.texts.push_back(std::move(text));
        }
    }
}

} // namespace

void rasterize(const DisplayObject& object, Bitmap& bitmap, const Matrix& matrix)
{
    // Texts are collected even when the bitmap has no pixels.
    collectTexts(object, bitmap, matrix);
    if (bitmap.hasPixels()) {
        Canvas canvas(bitmap);
        canvas.within(matrix, [&] { object.draw(canvas); });
    }
}

namespace {

// A group whose drawing is no more than drawing its children in turn.
bool isPlainGroup(const DisplayObject& object)
{
    // The types must match exactly, because a subclass may draw in its own way. A mask or an
    // effect works on the children together, so such a group cannot be cut up.
    const auto* group = dynamic_cast<const Container*>(&object);
    return group && (typeid(*group) == typeid(Container) || typeid(*group) == typeid(Clip)) && !group->mask() &&
           !object.tint() && !object.outline() && !object.shadow();
}

} // namespace

PartwiseRaster::PartwiseRaster(const DisplayObject& object, std::shared_ptr<Bitmap> bitmap, const Matrix& matrix)
    : object_(object), bitmap_(std::move(bitmap)), matrix_(matrix)
{
    // The object's own placement and alpha are ignored, as rasterize() ignores them.
    if (isPlainGroup(object)) {
        Part held;
        collect(static_cast<const Container&>(object), held);
    } else {
        // An empty path stands for the object itself, drawn in one go.
        parts_.emplace_back();
    }
}

void PartwiseRaster::collect(const Container& group, Part& held)
{
    for (const DisplayObject* child : group.shownChildren()) {
        held.push_back(child);
        // A faded group stays whole, as its alpha applies to all its children together. A group A
        // with children B and C, followed by D, gives the paths A-B, A-C and D.
        if (child->alpha() >= 1 && isPlainGroup(*child)) {
            collect(static_cast<const Container&>(*child), held);
        } else {
            parts_.push_back(held);
        }
        held.pop_back();
    }
}

PartwiseRaster::~PartwiseRaster()
{
    // The work ahead refers to the object without owning it, so it has to end first.
    waitForAhead();
}

void PartwiseRaster::waitForAhead() const
{
    while (isDrawnAhead_ && !isDrawnAhead_->load()) {
        std::this_thread::yield();
    }
}

void PartwiseRaster::drawAhead()
{
    if (isDrawnAhead_ || isDone() || !bitmap_->hasPixels()) {
        return;
    }
    // Parts and matrix are copied, but the object is only referred to. The other thread never
    // touches bitmap_, which leaves step() free to write it without a lock.
    isDrawnAhead_ = Leaf::drawAhead(
        [&object = object_, parts = parts_, matrix = matrix_, width = bitmap_->width(), height = bitmap_->height()] {
            // A bitmap of the same size, for the same pixels to be seen.
            Bitmap aside(width, height);
            Canvas canvas(aside);
            for (const Part& part : parts) {
                canvas.within(matrix, [&] { draw(object, canvas, part, 0); });
            }
        });
}

void PartwiseRaster::step(double pixels)
{
    if (isDone() || (isDrawnAhead_ && !isDrawnAhead_->load())) {
        return;
    }
    if (bitmap_->hasPixels()) {
        Canvas canvas(*bitmap_);
        double drawn = 0;
        // At least one part is drawn, however large, so that each step gets further. With 100
        // pixels allowed and parts of 60, 30 and 20, the first two are drawn and the third waits,
        // as it would make 110.
        do {
            const Part& part = parts_[next_++];
            canvas.within(matrix_, [&] { draw(object_, canvas, part, 0); });
            drawn += areaOf(part);
        } while (!isDone() && drawn + areaOf(parts_[next_]) <= pixels);
    } else {
        next_ = parts_.size();
    }
    // This is reached once, in the step that ends the parts; later calls return at the top, so no
    // text is added twice.
    if (isDone()) {
        collectTexts(object_, *bitmap_, matrix_);
    }
}

void PartwiseRaster::finish()
{
    // Without the wait, step() would return undrawn while the work ahead is still going on.
    waitForAhead();
    step(INFINITY);
}

// The same steps as the groups' own drawing, so that the arithmetic of the placements is the same.
void PartwiseRaster::draw(const DisplayObject& object, Canvas& canvas, const Part& part, size_t depth)
{
    if (part.empty()) {
        object.draw(canvas);
    } else if (depth + 1 == part.size()) {
        Container::drawPlaced(canvas, *part[depth]);
    } else {
        // The groups on the way add only their matrices: collect() enters none that is faded or
        // has effects.
        canvas.within(part[depth]->matrix(), [&] { draw(object, canvas, part, depth + 1); });
    }
}

double PartwiseRaster::areaOf(const Part& part) const
{
    if (part.empty()) {
        return double(bitmap_->width()) * bitmap_->height();
    }
    Matrix matrix = part.back()->matrix();
    // Runs from the innermost object outwards, so that each placement is applied before that of
    // its parent.
    for (size_t depth = part.size() - 1; depth-- > 0;) {
        matrix = matrix.then(part[depth]->matrix());
    }
    const Rect area = matrix.then(matrix_)
                          .apply(part.back()->paintedBounds())
                          .intersected({0, 0, double(bitmap_->width()), double(bitmap_->height())});
    // A part wholly outside the bitmap costs nothing of a step's allowance.
    return area.isEmpty() ? 0 : area.width * area.height;
}

std::shared_ptr<Bitmap> rasterize(const DisplayObject& object, int width, int height, const Matrix& matrix)
{
    auto bitmap = std::make_shared<Bitmap>(width, height);
    rasterize(object, *bitmap, matrix);
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // There would be no surface content to write, so this is an error and leaves no file.
    if (!bitmap.hasPixels()) {
        throw std::runtime_error(fmt::format("cannot write {}: drawing is switched off", file.string()));
    }
    const cairo_status_t status = cairo_surface_write_to_png(Canvas::surfaceOf(bitmap).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

} // namespace platform::vec
