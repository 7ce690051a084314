#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Packed.h"
#include "platform/vector/svg/SvgFile.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace platform::vec {

class Canvas;

// A run of static art in a clip, shared by all of its instances. librsvg first sees it when it is drawn.
class Leaf {
public:
    struct Piece {
        SvgElement element;
        Matrix matrix;
        double opacity = 1;
    };

    // Throws FormatError.
    explicit Leaf(const std::vector<Piece>& pieces);
    ~Leaf();
    Leaf(const Leaf&) = delete;
    Leaf& operator=(const Leaf&) = delete;

    const Rect& bounds() const { return bounds_; }

    // Leaves room for mitred corners, which the bounds do not count.
    const Rect& viewBox() const { return viewBox_; }

    // Goes by the box of each piece, not by pixels, so it gives the same answer with drawing switched off.
    bool contains(Point point) const;

    void draw(Canvas& canvas) const;

    // What holding its document takes: packed, a fraction of the text's bytes.
    size_t documentBytes() const { return source_.heldBytes(); }

    // Art with text is drawn on the main thread only, where the fonts are.
    bool canDrawAhead() const { return !hasText_; }

    // While one is held on a thread, the leaves that are drawn there only make the rasters that a later draw() in the
    // same placement copies, and touch nothing that other threads use; nothing else is drawn there (see
    // DisplayObject::drawsAhead()). A raster is given up once it is copied, or kept for every later showing while a
    // `keeper` holds it, for art too large for the rasters of recent art: a keeper is any address that names who
    // shows the art, and holds it until forgetKept(). For another thread than the main one.
    static bool isDrawingAhead();
    class AheadScope {
    public:
        explicit AheadScope(const void* keeper = nullptr);
        ~AheadScope();
        AheadScope(const AheadScope&) = delete;
        AheadScope& operator=(const AheadScope&) = delete;
    };

    // The bytes of the sources whose documents librsvg keeps for the main thread, bounded by a few screens' art.
    static size_t keptDocumentBytes();

    // Lets go of the rasters drawn ahead for art that has not shown, but for those that a keeper holds: the art of a
    // screen that is left will not show now, and is drawn as usual if it does. What is being drawn ahead meanwhile is
    // kept.
    static void forgetDrawnAhead();

    // Lets go of the rasters that the keeper holds and no other keeper does, for art that will not show again soon:
    // it is drawn as usual if it does. Not while that art is on the stage.
    static void forgetKept(const void* keeper);

    // The bytes of the rasters drawn ahead and not yet shown, and of those that keepers hold.
    static size_t drawnAheadBytes();

    // Runs the drawing on another thread within such a scope, counted as background work, and gives what turns true
    // when it is over. A drawing that fails is left, and done again as usual on the main thread, where it fails too.
    static std::shared_ptr<std::atomic<bool>> drawAhead(std::function<void()> draw, const void* keeper = nullptr);

private:
    std::vector<Rect> boxes_;
    Rect bounds_;
    Rect viewBox_;
    // Unpacked each time librsvg reads it.
    Packed source_;
    bool hasText_ = false;
};

} // namespace platform::vec
