/*
 * Flattens the tree of display objects into a list of layers, each with its own raster, and
 * composes the changed part of the screen from them. update() collects the layers, takes over the
 * rasters that still fit and adds the difference to toPaint_; paintPatch() turns that into a
 * patch, which takePatch() hands over and giveBack() returns for its memory. prepareLayer() and
 * drawAhead() do work before an object is shown: the first fills kept_, where prepareRasters()
 * looks before drawing, the second has leaves drawn in advance.
 */
#include "platform/vector/Compositor.h"

#include "platform/core/Frames.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/Picture.h"
#include "platform/vector/Rasterize.h"
#include "platform/vector/svg/Leaf.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <unordered_map>

namespace platform::vec {

namespace {

// The object as a container whose children can be drawn one by one, or null when it must be drawn as a whole.
const Container* asPlainGroup(const DisplayObject& object)
{
    // A faded or masked group has to be flattened first: its children laid one by one at half
    // alpha would show through each other.
    const auto* container = dynamic_cast<const Container*>(&object);
    const bool isPlain = container && container->alpha() == 1 && !container->mask() && !container->tint() &&
                         !container->outline() && !container->shadow();
    return isPlain ? container : nullptr;
}

Matrix withoutTranslation(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
}

// A picture shown pixel for pixel, at a whole pixel, is its own raster: drawing it would only copy it.
std::shared_ptr<const Bitmap> ownRasterOf(const DisplayObject& object, const Matrix& matrix, const Rect& extent)
{
    const auto* picture = dynamic_cast<const Picture*>(&object);
    // Scales that the fixed point of the drawing takes for 1.
    constexpr double unseen = 1e-9;
    const bool isOneToOne = std::abs(matrix.a - 1) < unseen && std::abs(matrix.d - 1) < unseen &&
                            std::abs(matrix.b) < unseen && std::abs(matrix.c) < unseen;
    if (!picture || !picture->bitmap() || object.tint() || object.outline() || object.shadow() || !isOneToOne) {
        return nullptr;
    }
    const Bitmap& bitmap = *picture->bitmap();
    return extent == Rect{0, 0, double(bitmap.width()), double(bitmap.height())} ? picture->bitmap() : nullptr;
}

} // namespace

// Draws the layers that prepareLayer() was given, in turn, on the frames' own event.
class Compositor::Preparation : public Owner {
public:
    // The object is held here because a layer refers to it weakly; it cannot vanish while half
    // drawn.
    struct Job {
        std::shared_ptr<const DisplayObject> object;
        Layer layer;
        PartwiseRaster raster;
    };

    explicit Preparation(Compositor& compositor) : compositor_(compositor)
    {
        Frames::entered().add({this, &Preparation::step});
        // A layer to prepare takes a part in every frame.
        Frames::resting().add({this, [this](int64_t& quiet) { quiet = jobs_.empty() ? quiet : 0; }});
    }

    void add(std::shared_ptr<const DisplayObject> object, Layer layer)
    {
        const Rect area = layer.area();
        // Moves the corner of the area to pixel 0, 0: with the area at x 95 and an offset of 100,
        // the object's origin falls on column 5.
        const Matrix toRaster = layer.matrix.then(Matrix::translation(-area.x, -area.y));
        // The reference survives the move of the pointer below: the object itself stays put, now
        // held by the job.
        const DisplayObject& shown = *object;
        jobs_.push_back({std::move(object), std::move(layer),
                         PartwiseRaster(shown, std::make_shared<Bitmap>(int(area.width), int(area.height)), toRaster)});
    }

private:
    void step()
    {
        // Its leaves are copied from what is being drawn ahead, once that is done.
        const auto isDrawing = [](const Ahead& ahead) { return !ahead.isDone->load(); };
        if (jobs_.empty() || std::ranges::any_of(compositor_.ahead_, isDrawing)) {
            return;
        }
        Job& job = jobs_.front();
        // Art that changed meanwhile would not be shown from it, and may have let go of the parts being drawn.
        if (job.object->revision() != job.layer.revision) {
            jobs_.pop_front();
            return;
        }
        job.raster.step(PartwiseRaster::FRAME_PIXELS);
        if (job.raster.isDone()) {
            Compositor::keepCut(job.layer, job.raster.bitmap());
            compositor_.kept_.push_back(std::move(job.layer));
            jobs_.pop_front();
        }
    }

    Compositor& compositor_;
    std::deque<Job> jobs_;
};

// A size of zero or less becomes 1, so there is at least one tile. Tiles are counted rounding up,
// and those at the right and bottom edges may lie partly off the screen.
Compositor::Compositor(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), hasPixels_(Bitmap::drawsPixels()),
      tilesAcross_((width_ + TILE - 1) / TILE), ink_(size_t(tilesAcross_) * ((height_ + TILE - 1) / TILE))
{
}

Compositor::~Compositor()
{
    // The objects in ahead_ are being drawn through plain pointers, so the drawing has to end
    // before they are let go.
    for (const Ahead& ahead : ahead_) {
        while (!ahead.isDone->load()) {
            std::this_thread::yield();
        }
    }
}

// Says nothing about the object, which the caller must have matched. Alpha is left out because it
// is applied when the raster is laid down, so a difference in alpha alone does not rule the raster
// out.
bool Compositor::Layer::canUseRasterOf(const Layer& other) const
{
    return revision == other.revision && extent == other.extent &&
           withoutTranslation(matrix) == withoutTranslation(other.matrix);
}

Rect Compositor::update(const Container& root)
{
    if (!hasPixels_ || std::exchange(revision_, root.revision()) == root.revision()) {
        return {};
    }
    std::vector<Layer> layers;
    collectLayers(root, {}, layers);
    // Must come before layers_ is replaced: it reads the old layers to find what can be reused.
    const Rect changed = inheritRasters(layers).intersected(screen());
    layers_ = std::move(layers);
    if (!changed.isEmpty()) {
        prepareRasters(changed);
        toPaint_ = toPaint_.united(changed);
    }
    return changed;
}

void Compositor::repaintWhole()
{
    if (hasPixels_ && !(patch_ && patch_->area == screen())) {
        toPaint_ = screen();
    }
}

void Compositor::paintPatch()
{
    if (toPaint_.isEmpty()) {
        return;
    }
    // A patch not yet taken is painted again together with the new part, so there is never more
    // than one waiting.
    const Rect changed = patch_ ? patch_->changed.united(toPaint_) : toPaint_;
    // Whole tiles, so that the ink of each is read from the patch alone.
    const Rect wanted = patch_ ? patch_->area.united(toPaint_) : toPaint_;
    // An area from 1.5 to 2.5 tiles grows to run from 1 to 3; at the edges the screen cuts it off.
    const double left = std::floor(wanted.x / TILE) * TILE;
    const double top = std::floor(wanted.y / TILE) * TILE;
    const Rect area =
        Rect{left, top, std::ceil(wanted.right() / TILE) * TILE - left, std::ceil(wanted.bottom() / TILE) * TILE - top}
            .intersected(screen());
    prepareRasters(area);
    Bitmap pixels = roomOf(int(area.width), int(area.height));
    paint(area, pixels);
    patch_ = Patch{area, std::move(pixels), changed};
    toPaint_ = {};
    noteInk(*patch_);
}

std::optional<Patch> Compositor::takePatch()
{
    paintPatch();
    return std::exchange(patch_, std::nullopt);
}

void Compositor::giveBack(Patch patch)
{
    room_ = std::move(patch.pixels);
}

Bitmap Compositor::roomOf(int width, int height)
{
    const size_t bytes = size_t(width) * height * sizeof(uint32_t);
    std::optional<Bitmap> room = std::exchange(room_, std::nullopt);
    // A room much larger than the patch goes, so that small changes at rest do not keep the room of a whole screen.
    if (room && room->blockBytes() >= bytes && room->blockBytes() <= bytes * LARGEST_ROOM_SHARE) {
        return std::move(*room).cleared(width, height);
    }
    return Bitmap::toPaint(width, height);
}

void Compositor::noteInk(const Patch& patch)
{
    // paintPatch() starts its area on a tile's corner, so these divisions are exact and x and y
    // below are never negative.
    const int firstColumn = int(patch.area.x) / TILE;
    const int firstRow = int(patch.area.y) / TILE;
    const int width = patch.pixels.width();
    const int height = patch.pixels.height();
    for (int row = firstRow; row * TILE < int(patch.area.bottom()); ++row) {
        for (int column = firstColumn; column * TILE < int(patch.area.right()); ++column) {
            const int x = column * TILE - int(patch.area.x);
            const int y = row * TILE - int(patch.area.y);
            ink_[size_t(row) * tilesAcross_ + column] = inkOf(patch.pixels.pixels() + ptrdiff_t(y) * width + x, width,
                                                              std::min(TILE, width - x), std::min(TILE, height - y));
        }
    }
}

// The first and the last lines with ink, and between them only what lies beyond the sides found so far: an opaque tile
// takes a few reads.
Compositor::Ink Compositor::inkOf(const uint32_t* corner, int stride, int width, int height)
{
    const auto isInked = [](uint32_t pixel) { return pixel != 0; };
    const auto lineAt = [&](int y) { return corner + ptrdiff_t(y) * stride; };
    // Moves the sides out to the ink of the line that lies beyond them.
    const auto widen = [&](const uint32_t* line, int& left, int& right) {
        const uint32_t* first = std::find_if(line, line + left, isInked);
        if (first != line + left) {
            left = int(first - line);
        }
        // Searched from the right edge back; base() is one past the pixel found, and line + right
        // when there is none.
        const uint32_t* last =
            std::find_if(std::reverse_iterator(line + width), std::reverse_iterator(line + right), isInked).base();
        if (last != line + right) {
            right = int(last - line);
        }
    };
    int left = 0;
    int right = 0;
    int top = 0;
    for (; top < height; ++top) {
        const uint32_t* line = lineAt(top);
        const uint32_t* first = std::find_if(line, line + width, isInked);
        if (first != line + width) {
            left = int(first - line);
            right = int(
                std::find_if(std::reverse_iterator(line + width), std::reverse_iterator(first), isInked).base() - line);
            break;
        }
    }
    if (top == height) {
        return {};
    }
    int bottom = height - 1;
    while (bottom > top && std::none_of(lineAt(bottom), lineAt(bottom) + width, isInked)) {
        --bottom;
    }
    widen(lineAt(bottom), left, right);
    for (int y = top + 1; y < bottom && (left > 0 || right < width); ++y) {
        widen(lineAt(y), left, right);
    }
    // Right and bottom are exclusive. In a tile of 4 by 3 with ink at 1, 1 and 2, 2 the first
    // inked line gives 1 to 2, the last widens it to 3, and the result is 1, 1, 3, 3. The casts
    // hold while TILE is at most 255.
    return {uint8_t(left), uint8_t(top), uint8_t(right), uint8_t(bottom + 1)};
}

Rect Compositor::inked() const
{
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (size_t tile = 0; tile < ink_.size(); ++tile) {
        const Ink& ink = ink_[tile];
        // No ink: counting such a tile would pull the result out to its corner.
        if (ink.left >= ink.right) {
            continue;
        }
        const int x = int(tile % tilesAcross_) * TILE;
        const int y = int(tile / tilesAcross_) * TILE;
        left = std::min(left, x + ink.left);
        top = std::min(top, y + ink.top);
        right = std::max(right, x + ink.right);
        bottom = std::max(bottom, y + ink.bottom);
    }
    return right > left ? Rect{double(left), double(top), double(right - left), double(bottom - top)} : Rect{};
}

// Paints apart from the patches: toPaint_, patch_ and the ink stay as they are, and the layers are
// those of the last update().
Bitmap Compositor::picture()
{
    Bitmap whole(width_, height_);
    if (hasPixels_ && whole.hasPixels()) {
        prepareRasters(screen());
        paint(screen(), whole);
    }
    return whole;
}

void Compositor::collectLayers(const Container& container, const Matrix& matrix, std::vector<Layer>& layers) const
{
    // The order of the list is the order of painting, so a plain group's children take the group's
    // place in it.
    for (const DisplayObject* child : container.shownChildren()) {
        collectLayer(*child, matrix, layers);
    }
}

Compositor::Layer Compositor::layerOf(const DisplayObject& child, const Matrix& matrix) const
{
    // Rounding at each level keeps the parts of a moving object from trembling against each other.
    Matrix placed = child.matrix().then(matrix);
    // Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, so steps stay even as
    // an object crosses it.
    placed.tx = std::floor(placed.tx + 0.5);
    placed.ty = std::floor(placed.ty + 0.5);
    // Measured without the offset, so that the extent of an object stays the same while it moves
    // and its raster can be reused.
    Rect extent = wholePixels(withoutTranslation(placed).apply(child.paintedBounds()));
    // Of something far larger than the screen, only what shows is worth a raster.
    if (extent.width > 2 * screen().width || extent.height > 2 * screen().height) {
        // On a screen 800 wide, a strip from 0 to 3000 at an offset of -1000 keeps 1000 to 1800.
        // This extent shifts as the object moves, so a move can call for a new raster.
        extent = extent.intersected(Matrix::translation(-placed.tx, -placed.ty).apply(screen()));
    }
    return {sharedFrom(&child), child.revision(), placed, child.alpha(), extent, nullptr};
}

void Compositor::collectLayer(const DisplayObject& child, const Matrix& matrix, std::vector<Layer>& layers) const
{
    Layer layer = layerOf(child, matrix);
    if (const Container* group = asPlainGroup(child)) {
        collectLayers(*group, layer.matrix, layers);
        return;
    }
    if (!layer.extent.isEmpty()) {
        layers.push_back(std::move(layer));
    }
}

// Measured as if the object stood at the root. The raster serves wherever the object is shown
// later, as long as scale, rotation and extent come out the same.
void Compositor::prepareLayer(std::shared_ptr<const DisplayObject> object)
{
    Layer layer = layerOf(*object, {});
    if (!hasPixels_ || layer.extent.isEmpty()) {
        return;
    }
    if (!preparation_) {
        preparation_ = std::make_unique<Preparation>(*this);
    }
    preparation_->add(std::move(object), std::move(layer));
}

// Leaves the layer with either the whole raster and no cut, or a cut and the pixels of its art
// alone; in the second case the raster is smaller than the layer's area.
void Compositor::keepCut(Layer& layer, const std::shared_ptr<Bitmap>& whole)
{
    layer.cut = BorderCut::of(whole->pixels(), whole->width(), whole->height(), whole->width());
    if (!layer.cut) {
        layer.raster = whole;
        return;
    }
    const Rect& art = layer.cut->art;
    // At least one pixel even for empty art: paint() passes over a layer whose raster has no
    // pixels, and the border would be lost with it.
    auto inner = std::make_shared<Bitmap>(std::max(int(art.width), 1), std::max(int(art.height), 1));
    for (int y = 0; y < int(art.height); ++y) {
        const uint32_t* from = whole->pixels() + size_t(int(art.y) + y) * whole->width() + int(art.x);
        std::copy(from, from + int(art.width), inner->pixels() + size_t(y) * inner->width());
    }
    layer.raster = std::move(inner);
}

const Compositor::Layer* Compositor::keptLayerOf(const Layer& layer)
{
    // Clears out layers whose object has gone. The pointer returned leads into kept_, so it is
    // good only until that changes.
    std::erase_if(kept_, [](const Layer& kept) { return kept.object.expired(); });
    const auto object = layer.object.lock();
    const auto kept = std::ranges::find_if(
        kept_, [&](const Layer& each) { return each.object.lock() == object && layer.canUseRasterOf(each); });
    return kept == kept_.end() ? nullptr : &*kept;
}

std::shared_ptr<const std::atomic<bool>> Compositor::drawAhead(std::shared_ptr<const DisplayObject> object,
                                                               const void* keeper)
{
    std::erase_if(ahead_, [](const Ahead& ahead) { return ahead.isDone->load(); });
    if (!hasPixels_) {
        return nullptr;
    }
    // What paint() would draw for each layer, with the same arithmetic, so that the leaves' rasters come out the same.
    struct Job {
        const DisplayObject* object;
        int width;
        int height;
        Matrix toRaster;
    };
    std::vector<Layer> layers;
    collectLayer(*object, {}, layers);
    std::vector<Job> jobs;
    for (const Layer& layer : layers) {
        const auto shown = layer.object.lock();
        if (shown && shown->drawsAhead()) {
            const Rect area = layer.area();
            jobs.push_back({shown.get(), int(area.width), int(area.height),
                            layer.matrix.then(Matrix::translation(-area.x, -area.y))});
        }
    }
    if (jobs.empty()) {
        return nullptr;
    }
    const auto draw = [jobs = std::move(jobs)] {
        for (const Job& job : jobs) {
            Bitmap bitmap(job.width, job.height);
            Canvas canvas(bitmap);
            canvas.within(job.toRaster, [&] { job.object->draw(canvas); });
        }
    };
    auto isDone = Leaf::drawAhead(draw, keeper);
    ahead_.push_back({std::move(object), isDone});
    return isDone;
}

// Returns what the old and the new layers differ in.
Rect Compositor::inheritRasters(std::vector<Layer>& layers) const
{
    Rect changed;
    std::unordered_map<const DisplayObject*, const Layer*> unmatched;
    for (const Layer& old : layers_) {
        if (const auto object = old.object.lock()) {
            unmatched[object.get()] = &old;
        } else {
            changed = changed.united(old.area());
        }
    }
    // Old layers kept unchanged must come in rising order, which comparing their addresses in
    // layers_ shows. From A, B, C to B, A, C, B is kept, A lies below it and counts as changed,
    // and C is kept.
    const Layer* topmostKept = nullptr;
    for (Layer& layer : layers) {
        const auto match = unmatched.find(layer.object.lock().get());
        if (match != unmatched.end() && layer.canUseRasterOf(*match->second)) {
            const Layer* old = match->second;
            // The raster passes on even if the layer moved or changed its alpha; only the painting
            // is redone.
            layer.raster = old->raster;
            layer.cut = old->cut;
            if (old->matrix == layer.matrix && old->alpha == layer.alpha && (!topmostKept || old > topmostKept)) {
                topmostKept = old;
                unmatched.erase(match);
                continue;
            }
        }
        changed = changed.united(layer.area());
    }
    // Those left were removed, moved, reordered or changed, so the place they had must be painted
    // again too.
    for (const auto& [object, old] : unmatched) {
        changed = changed.united(old->area());
    }
    return changed;
}

void Compositor::prepareRasters(const Rect& region)
{
    for (Layer& layer : layers_) {
        const Rect area = layer.area();
        const auto object = layer.object.lock();
        // Outside the region a layer stays without a raster until something there is painted.
        if (layer.raster || !object || area.intersected(region).isEmpty()) {
            continue;
        }
        // From the cheapest source to the dearest: the picture's own bitmap, a layer prepared
        // earlier, then a new drawing of the whole layer, including what lies beyond the region.
        layer.raster = ownRasterOf(*object, layer.matrix, layer.extent);
        if (const Layer* kept = layer.raster ? nullptr : keptLayerOf(layer)) {
            layer.raster = kept->raster;
            layer.cut = kept->cut;
        }
        if (!layer.raster) {
            const Matrix toRaster = layer.matrix.then(Matrix::translation(-area.x, -area.y));
            layer.raster = rasterize(*object, int(area.width), int(area.height), toRaster);
        }
    }
}

void Compositor::paint(const Rect& region, Bitmap& target)
{
    if (!target.hasPixels()) {
        return;
    }
    // The target starts clear.
    Canvas canvas(target);
    cairo_t* cairo = canvas.cairo();
    // Puts the corner of the region at the target's pixel 0, 0, so that layers keep their screen
    // coordinates.
    cairo_translate(cairo, -region.x, -region.y);
    canvas.clipToPixelsOf(region);

    for (const Layer& layer : layers_) {
        const Rect area = layer.area();
        if (!canvas.shows(area) || !layer.raster || !layer.raster->hasPixels()) {
            continue;
        }
        if (layer.cut) {
            // Size and place are those of the whole layer, while the raster holds the art alone.
            layer.cut->paint(cairo, area.x, area.y, int(area.width), int(area.height),
                             Canvas::surfaceOf(*layer.raster).get(), layer.alpha);
        } else {
            cairo_set_source_surface(cairo, Canvas::surfaceOf(*layer.raster).get(), area.x, area.y);
            cairo_paint_with_alpha(cairo, layer.alpha);
        }
    }
}

} // namespace platform::vec
