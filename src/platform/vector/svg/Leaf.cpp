#include "platform/vector/svg/Leaf.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Errors.h"
#include "platform/core/Frames.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Memory.h"
#include "platform/core/Numbers.h"
#include "platform/vector/BorderCut.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/Stage.h"
#include "platform/vector/svg/LeafDocument.h"
#include "platform/vector/svg/RsvgLibrary.h"
#include "platform/vector/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace platform::vec {

namespace {

constexpr double VIEW_MARGIN = 4;

[[noreturn]] void fail(GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw FormatError(std::string("cannot draw a clip: ") + (error ? error->message : "no reason given"));
}

void render(RsvgHandle* handle, cairo_t* cairo, double width, double height)
{
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, width, height};
    if (!RsvgLibrary::get().renderDocument(handle, cairo, &viewport, &error)) {
        fail(error);
    }
}

// librsvg sizes its translucent groups as if the art stood upright, so turned or mirrored art is drawn aside first.
void renderAside(RsvgHandle* handle, cairo_t* cairo, double width, double height, double scale)
{
    const Canvas::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toInt(std::ceil(width * scale)),
                                                             toInt(std::ceil(height * scale))),
                                  cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> aside(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(aside.get(), scale, scale);
    render(handle, aside.get(), width, height);

    cairo_scale(cairo, 1 / scale, 1 / scale);
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_paint(cairo);
}

void renderInSpace(RsvgHandle* handle, cairo_t* cairo, const Rect& viewBox)
{
    cairo_matrix_t space;
    cairo_get_matrix(cairo, &space);
    if (space.xx > 0 && space.yy > 0 && space.xy == 0 && space.yx == 0) {
        render(handle, cairo, viewBox.width, viewBox.height);
    } else {
        const double scale = std::max(std::hypot(space.xx, space.yx), std::hypot(space.xy, space.yy));
        renderAside(handle, cairo, viewBox.width, viewBox.height, scale);
    }
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// A document of librsvg's own, read from the source. Throws FormatError.
Handle readDocument(const Packed& source)
{
    const std::string text = source.text();
    GError* error = nullptr;
    Handle handle(RsvgLibrary::get().newFromData(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) {
        fail(error);
    }
    return handle;
}

using Surface = std::shared_ptr<cairo_surface_t>;

Surface newSurface(int width, int height)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// What a leaf drew alone, kept without its border of one colour where that is worth it (BorderCut).
class Raster {
public:
    Raster() = default;

    // The pixels that the art drew, which this takes over or copies from.
    explicit Raster(Surface whole)
        : width_(cairo_image_surface_get_width(whole.get())), height_(cairo_image_surface_get_height(whole.get()))
    {
        cut_ = BorderCut::of(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(whole.get())), width_,
                             height_, cairo_image_surface_get_stride(whole.get()) / int(sizeof(uint32_t)));
        if (!cut_) {
            pixels_ = std::move(whole);
            return;
        }
        const Rect& art = cut_->art;
        if (art.isEmpty()) {
            return;
        }
        pixels_ = newSurface(toInt(art.width), toInt(art.height));
        const int fromStride = cairo_image_surface_get_stride(whole.get());
        const int toStride = cairo_image_surface_get_stride(pixels_.get());
        const unsigned char* from = cairo_image_surface_get_data(whole.get());
        unsigned char* to = cairo_image_surface_get_data(pixels_.get());
        cairo_surface_flush(pixels_.get());
        for (int y = 0; y < toInt(art.height); ++y) {
            std::memcpy(to + ptrdiff_t(y) * toStride,
                        from + ptrdiff_t(toInt(art.y) + y) * fromStride + ptrdiff_t(toInt(art.x)) * sizeof(uint32_t),
                        size_t(art.width) * sizeof(uint32_t));
        }
        cairo_surface_mark_dirty(pixels_.get());
    }

    bool exists() const { return width_ > 0; }

    size_t bytes() const
    {
        if (packed_) {
            return packed_->heldBytes();
        }
        return pixels_ ? size_t(cairo_image_surface_get_stride(pixels_.get())) *
                             size_t(cairo_image_surface_get_height(pixels_.get()))
                       : 0;
    }

    // Lays it over the target with its corner at that whole pixel of the target's own space. Not while packed.
    void paint(cairo_t* cairo, double x, double y) const
    {
        if (cut_) {
            cut_->paint(cairo, x, y, width_, height_, pixels_.get(), 1);
        } else {
            cairo_set_source_surface(cairo, pixels_.get(), x, y);
            cairo_paint(cairo);
        }
    }

    // Holds the pixels packed, where that takes less than half their bytes: the art of a window, drawn ahead and held
    // until the window opens, is mostly flat colour and gradients from top to bottom.
    void pack()
    {
        if (!pixels_ || packed_) {
            return;
        }
        cairo_surface_flush(pixels_.get());
        const size_t plainBytes = bytes();
        auto packed = std::make_shared<const Packed>(
            std::span(reinterpret_cast<const std::byte*>(cairo_image_surface_get_data(pixels_.get())), plainBytes));
        if (packed->heldBytes() < plainBytes / 2) {
            packed_ = std::move(packed);
            packedWidth_ = cairo_image_surface_get_width(pixels_.get());
            packedHeight_ = cairo_image_surface_get_height(pixels_.get());
            pixels_ = nullptr;
        }
    }

    // The same raster with its pixels spelled out, for painting.
    Raster unpacked() const
    {
        if (!packed_) {
            return *this;
        }
        Raster plain = *this;
        plain.packed_ = nullptr;
        plain.pixels_ = newSurface(packedWidth_, packedHeight_);
        cairo_surface_flush(plain.pixels_.get());
        packed_->unpackInto(std::span(reinterpret_cast<std::byte*>(cairo_image_surface_get_data(plain.pixels_.get())),
                                      packed_->size()));
        cairo_surface_mark_dirty(plain.pixels_.get());
        return plain;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::optional<BorderCut> cut_;
    // The whole, or the art's rectangle of a cut; null when a cut leaves nothing but the border, or while packed.
    Surface pixels_;
    std::shared_ptr<const Packed> packed_;
    int packedWidth_ = 0;
    int packedHeight_ = 0;
};

// Rasters of leaves as they were last drawn, so that a window or a screen that shows the same art in the same place
// again only copies pixels, and so does art that is repeated whole pixels apart, such as the squares of a board. A
// raster holds what one leaf drew alone, for one placement and one visible rectangle of the target; laid over the
// target it gives what drawing the leaf there would.
class RasterCache {
public:
    // The placement (the matrix, with its offset as a fraction of a pixel) and the rectangle of target pixels that it
    // covers, from the whole pixel of the offset.
    using Key = std::tuple<const Leaf*, double, double, double, double, long, long, int, int, int, int>;

    // The fraction of a pixel, in steps too small to see, so that the sums that place repeated art agree.
    static long phaseOf(double offset) { return std::lround((offset - std::floor(offset)) * PHASE_STEPS); }

    // Gives the raster of the key, calling `draw` first when it is not kept: that places the art, moved to the
    // raster's corner, and draws it.
    Raster find(const Key& key, const std::function<void(cairo_t*)>& draw)
    {
        {
            const std::scoped_lock lock(mutex_);
            if (auto raster = kept(key); raster.exists()) {
                return raster;
            }
        }
        // Drawn without the lock, as drawAhead() draws: the libraries that draw take locks of their own, and the other
        // threads need not wait for this one's art.
        auto raster = drawRaster(key, draw);
        const std::scoped_lock lock(mutex_);
        if (auto drawnMeanwhile = kept(key); drawnMeanwhile.exists()) {
            return drawnMeanwhile;
        }
        keep(key, raster);
        return raster;
    }

    // Draws the raster of the key now, for find() to give later. It is held outside the budget until then, as the
    // art that it is drawn ahead for may show only after other art has been drawn, or for as long as a keeper holds
    // it.
    void drawAhead(const Key& key, const void* keeper, const std::function<void(cairo_t*)>& draw)
    {
        {
            const std::scoped_lock lock(mutex_);
            if (const auto found = ahead_.find(key); found != ahead_.end()) {
                found->second.hold(keeper);
                return;
            }
            if (!keeper && entries_.contains(key)) {
                return;
            }
        }
        auto raster = drawRaster(key, draw);
        raster.pack();
        const std::scoped_lock lock(mutex_);
        ahead_.try_emplace(key, Ahead{raster, {}}).first->second.hold(keeper);
    }

    // For art that will not show: it is drawn again if it does.
    void forgetUnshownAhead()
    {
        const std::scoped_lock lock(mutex_);
        std::erase_if(ahead_, [](const auto& entry) { return entry.second.keepers.empty(); });
    }

    void forgetKept(const void* keeper)
    {
        auto forgotten = std::make_shared<std::vector<Raster>>();
        {
            const std::scoped_lock lock(mutex_);
            for (auto entry = ahead_.begin(); entry != ahead_.end();) {
                std::vector<const void*>& keepers = entry->second.keepers;
                if (std::erase(keepers, keeper) > 0 && keepers.empty()) {
                    forgotten->push_back(std::move(entry->second.raster));
                    entry = ahead_.erase(entry);
                } else {
                    ++entry;
                }
            }
        }
        // Megabytes, whose pages would go back to the system in the frame that leaves the art.
        releaseAside(std::move(forgotten));
    }

    size_t aheadBytes()
    {
        const std::scoped_lock lock(mutex_);
        size_t bytes = 0;
        for (const auto& entry : ahead_) {
            bytes += entry.second.raster.bytes();
        }
        return bytes;
    }

    // A leaf that goes takes its rasters along, as another may later have its address.
    void forget(const Leaf* leaf)
    {
        const std::scoped_lock lock(mutex_);
        const Key first{leaf,     -INFINITY, -INFINITY, -INFINITY, -INFINITY, LONG_MIN,
                        LONG_MIN, INT_MIN,   INT_MIN,   INT_MIN,   INT_MIN};
        for (auto entry = entries_.lower_bound(first); entry != entries_.end() && std::get<0>(entry->first) == leaf;) {
            bytes_ -= entry->second.raster.bytes();
            recent_.erase(entry->second.age);
            entry = entries_.erase(entry);
        }
        for (auto entry = ahead_.lower_bound(first); entry != ahead_.end() && std::get<0>(entry->first) == leaf;) {
            entry = ahead_.erase(entry);
        }
    }

private:
    // The raster of the key if it is kept or drawn ahead, which then counts as shown lately; else none. Under the lock.
    Raster kept(const Key& key)
    {
        if (const auto found = entries_.find(key); found != entries_.end()) {
            recent_.splice(recent_.begin(), recent_, found->second.age);
            return found->second.raster;
        }
        if (const auto found = ahead_.find(key); found != ahead_.end()) {
            auto raster = found->second.raster.unpacked();
            if (found->second.keepers.empty()) {
                ahead_.erase(found);
                keep(key, raster);
            }
            return raster;
        }
        return {};
    }

    static Raster drawRaster(const Key& key, const std::function<void(cairo_t*)>& draw)
    {
        Surface whole = newSurface(std::get<9>(key), std::get<10>(key));
        {
            const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(whole.get()), cairo_destroy);
            draw(cairo.get());
        }
        cairo_surface_flush(whole.get());
        return Raster(std::move(whole));
    }

    void keep(const Key& key, const Raster& raster)
    {
        const size_t size = raster.bytes();
        const size_t most = mostBytes();
        if (size <= most / 2) {
            recent_.push_front(key);
            entries_[key] = {raster, recent_.begin()};
            bytes_ += size;
            while (bytes_ > most) {
                bytes_ -= entries_.at(recent_.back()).raster.bytes();
                entries_.erase(recent_.back());
                recent_.pop_back();
            }
        }
    }

    // A screen's worth of art, which keeps the map in the window under 300 MB; what has not been drawn for longest goes
    // first.
    static constexpr int SCREENS = 1;
    static constexpr double PHASE_STEPS = 1 << 16;

    static size_t mostBytes()
    {
        const Stage& stage = *Stage::instance();
        return size_t(SCREENS) * stage.stageWidth() * stage.stageHeight() * sizeof(uint32_t);
    }

    struct Entry {
        Raster raster;
        std::list<Key>::iterator age;
    };

    std::mutex mutex_;
    std::map<Key, Entry> entries_;
    struct Ahead {
        Raster raster;
        // Those who hold it for every later showing: none for art drawn ahead of a single showing.
        std::vector<const void*> keepers;

        void hold(const void* keeper)
        {
            if (keeper && !std::ranges::count(keepers, keeper)) {
                keepers.push_back(keeper);
            }
        }
    };
    std::map<Key, Ahead> ahead_;
    std::list<Key> recent_;
    size_t bytes_ = 0;
};

// librsvg's documents of the leaves drawn lately on the main thread, up to a budget of the bytes of their sources: the
// document of the leaf drawn longest ago goes first, and is read again when that leaf is drawn next. Kept for all
// that was ever drawn, they would grow with every new piece of art over the levels. A document that has not been
// drawn from for a while goes too: once a screen has settled, its art is copied from the rasters, and a screen at rest
// would otherwise hold the documents of all that it drew on its way in, some tens of times their sources' bytes.
class Documents : public Owner {
public:
    // A hold on the leaf's document, read now if it is not kept. Throws FormatError.
    Handle find(const Leaf* leaf, const Packed& source)
    {
        {
            const std::scoped_lock lock(mutex_);
            if (Handle kept = keptFor(leaf)) {
                return kept;
            }
        }
        // Read without the lock: the XML reader takes locks of its own, and the other threads need not wait for it.
        Handle handle = readDocument(source);
        const std::scoped_lock lock(mutex_);
        if (Handle readMeanwhile = keptFor(leaf)) {
            return readMeanwhile;
        }
        recent_.push_front({leaf, std::move(handle), source.size()});
        byLeaf_[leaf] = recent_.begin();
        bytes_ += source.size();
        while (bytes_ > MOST_SOURCE_BYTES && recent_.size() > 1) {
            drop(std::prev(recent_.end()));
        }
        if (!check_.isPending()) {
            check_ = setTimeout(HOLD_MILLIS, {this, &Documents::letGoOfUndrawn});
        }
        return held(recent_.front().handle.get());
    }

    void forget(const Leaf* leaf)
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = byLeaf_.find(leaf); found != byLeaf_.end()) {
            drop(found->second);
        }
    }

    size_t bytes()
    {
        const std::scoped_lock lock(mutex_);
        return bytes_;
    }

    // The art of a few screens: a document takes some tens of times its source's bytes.
    static constexpr size_t MOST_SOURCE_BYTES = size_t(1) << 20;

    // A document goes between one and two of these after it was last drawn from: a screen draws its art anew over the
    // frames of its entrance, and a tween that scales art draws it anew on every frame.
    static constexpr int64_t HOLD_MILLIS = 2000;

private:
    struct Entry {
        const Leaf* leaf;
        Handle handle;
        size_t bytes;
        bool isDrawnFrom = true;
    };

    // A hold on the leaf's document if it is kept, which then counts as drawn lately; else none. Under the lock.
    Handle keptFor(const Leaf* leaf)
    {
        if (const auto found = byLeaf_.find(leaf); found != byLeaf_.end()) {
            recent_.splice(recent_.begin(), recent_, found->second);
            recent_.front().isDrawnFrom = true;
            return held(recent_.front().handle.get());
        }
        return {nullptr, g_object_unref};
    }

    // Lets go of the documents not drawn from since the last time, and looks again later if some are left. The pages
    // that they free go back to the system, as the screen may be at rest already.
    void letGoOfUndrawn()
    {
        bool isLetGoOf = false;
        bool isLeft = false;
        {
            const std::scoped_lock lock(mutex_);
            // Those drawn from since the last time lie at the front, as drawing from a document brings it there.
            while (!recent_.empty() && !recent_.back().isDrawnFrom) {
                drop(std::prev(recent_.end()));
                isLetGoOf = true;
            }
            for (Entry& entry : recent_) {
                entry.isDrawnFrom = false;
            }
            isLeft = !recent_.empty();
        }
        if (isLetGoOf) {
            releaseFreeMemory();
        }
        if (isLeft) {
            check_ = setTimeout(HOLD_MILLIS, {this, &Documents::letGoOfUndrawn});
        }
    }

    static Handle held(RsvgHandle* handle)
    {
        g_object_ref(handle);
        return {handle, g_object_unref};
    }

    void drop(std::list<Entry>::iterator entry)
    {
        bytes_ -= entry->bytes;
        byLeaf_.erase(entry->leaf);
        recent_.erase(entry);
    }

    std::mutex mutex_;
    std::list<Entry> recent_;
    std::map<const Leaf*, std::list<Entry>::iterator> byLeaf_;
    size_t bytes_ = 0;
    // On the main thread, where find() is called.
    Timer check_;
};

Documents& documents()
{
    // Never destroyed, as the cache of rasters.
    static auto* const kept = new Documents;
    return *kept;
}

// How this thread draws leaves, and for whom it keeps what it draws ahead. The mode is never zero, so that it lies with
// the program's initialised data: thread storage that is all zeroes can be laid just below the data, where the loader
// may fail to protect it.
struct Drawing {
    enum class Mode : unsigned char { shown = 1, ahead } mode = Mode::shown;
    const void* keeper = nullptr;
};
thread_local Drawing drawing;

RasterCache& rasterCache()
{
    // Never destroyed: leaves of static clips go at exit.
    static auto* const cache = new RasterCache;
    return *cache;
}

} // namespace

bool Leaf::isDrawingAhead()
{
    return drawing.mode != Drawing::Mode::shown;
}

Leaf::AheadScope::AheadScope(const void* keeper)
{
    drawing = {Drawing::Mode::ahead, keeper};
}

Leaf::AheadScope::~AheadScope()
{
    drawing = {};
}

std::shared_ptr<std::atomic<bool>> Leaf::drawAhead(std::function<void()> draw, const void* keeper)
{
    auto isDone = std::make_shared<std::atomic<bool>>(false);
    BackgroundWork::begin();
    try {
        std::thread([draw = std::move(draw), isDone, keeper] {
            {
                const AheadScope scope(keeper);
                try {
                    draw();
                } catch (const std::exception&) {
                    // Drawn again when it shows.
                }
            }
            isDone->store(true);
            BackgroundWork::end();
        }).detach();
    } catch (...) {
        BackgroundWork::end();
        throw;
    }
    return isDone;
}

Leaf::~Leaf()
{
    rasterCache().forget(this);
    documents().forget(this);
}

size_t Leaf::keptDocumentBytes()
{
    return documents().bytes();
}

void Leaf::forgetDrawnAhead()
{
    rasterCache().forgetUnshownAhead();
}

void Leaf::forgetKept(const void* keeper)
{
    rasterCache().forgetKept(keeper);
}

size_t Leaf::drawnAheadBytes()
{
    return rasterCache().aheadBytes();
}

Leaf::Leaf(const std::vector<Piece>& pieces)
{
    LeafDocument document;
    for (const Piece& piece : pieces) {
        boxes_.push_back(document.add(piece.element, piece.matrix, piece.opacity));
        bounds_ = bounds_.united(boxes_.back());
    }
    if (!bounds_.isEmpty()) {
        viewBox_ = wholePixels(bounds_.inflated(VIEW_MARGIN));
        source_ = Packed(document.toText(viewBox_));
    }
    hasText_ = document.hasText();
    if (hasText_) {
        useShippedFonts();
    }
}

bool Leaf::contains(Point point) const
{
    return std::ranges::any_of(boxes_, [&](const Rect& box) { return box.contains(point); });
}

void Leaf::draw(Canvas& canvas) const
{
    const bool drawsAhead = isDrawingAhead();
    if (!canvas.shows(viewBox_)) {
        return;
    }
    if (drawsAhead && hasText_) {
        return;
    }
    // Read only when a raster is drawn. Ahead, a handle of its own: librsvg's handles are not for two threads at once.
    Handle document{nullptr, g_object_unref};
    const auto handle = [&] {
        if (document) {
            return document.get();
        }
        if (!drawsAhead) {
            document = documents().find(this, source_);
            return document.get();
        }
        document = readDocument(source_);
        return document.get();
    };
    // librsvg cuts translucent groups off at the viewport's origin, so that must lie at the corner of the art.
    canvas.within(Matrix::translation(viewBox_.x, viewBox_.y), [&] {
        cairo_t* cairo = canvas.cairo();
        cairo_matrix_t space;
        cairo_get_matrix(cairo, &space);

        // The target pixels that the art covers and that can be seen, in the space of the target.
        const Matrix placed{space.xx, space.yx, space.xy, space.yy, space.x0, space.y0};
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
        cairo_clip_extents(cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
        const Rect covered = wholePixels(placed.apply(Rect{0, 0, viewBox_.width, viewBox_.height}))
                                 .intersected(Rect{clipLeft, clipTop, clipRight - clipLeft, clipBottom - clipTop});
        if (!covered.isEmpty()) {
            const double wholeX = std::floor(space.x0);
            const double wholeY = std::floor(space.y0);
            const RasterCache::Key key{this,
                                       space.xx,
                                       space.yx,
                                       space.xy,
                                       space.yy,
                                       RasterCache::phaseOf(space.x0),
                                       RasterCache::phaseOf(space.y0),
                                       toInt(covered.x - wholeX),
                                       toInt(covered.y - wholeY),
                                       toInt(covered.width),
                                       toInt(covered.height)};
            const auto drawAside = [&](cairo_t* aside) {
                const cairo_matrix_t moved{
                    space.xx, space.yx, space.xy, space.yy, space.x0 - covered.x, space.y0 - covered.y};
                cairo_set_matrix(aside, &moved);
                renderInSpace(handle(), aside, viewBox_);
            };
            if (drawsAhead) {
                rasterCache().drawAhead(key, drawing.keeper, drawAside);
            } else {
                rasterCache().find(key, drawAside).paint(cairo, covered.x, covered.y);
            }
        }
        cairo_restore(cairo);
    });
}

} // namespace platform::vec
