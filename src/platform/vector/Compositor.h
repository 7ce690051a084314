#pragma once

#include "platform/vector/BorderCut.h"
#include "platform/vector/Container.h"
#include "platform/vector/Patch.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>

namespace platform::vec {

// Keeps a picture of a display list up to date, without holding its pixels: those who show it keep them, and are given
// the parts that change. The list is cut into layers, each with a raster of its own that is kept while the layer only
// moves or fades. For that, every object is drawn at the nearest whole pixel.
class Compositor {
public:
    Compositor(int width, int height);
    // Waits for what is being drawn ahead.
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Returns the region that changed, whose layers then have their rasters. Its pixels are painted by paintPatch()
    // or takePatch(); none without pixels.
    Rect update(const Container& root);

    // Paints the regions that changed since the last patch was taken, now rather than when it is taken.
    void paintPatch();
    // What changed since the last patch was taken, or none when nothing did.
    std::optional<Patch> takePatch();
    // Has the next patch hold the whole picture, for a copy that is made anew.
    void repaintWhole();
    // Keeps a patch's pixels as the room of the next patch, or lets go of them.
    void giveBack(Patch patch);
    void letGoOfRoom() { room_.reset(); }

    // The bounds of the pixels that are not clear, as of the last patch painted; empty when all are clear.
    Rect inked() const;

    // The whole picture as of the last update(), painted anew.
    Bitmap picture();

    // Draws on another thread the static art of an object that is about to be shown on the root, with the scale and
    // the turn that it has (and where it stands, for art larger than the screen), so that the frame that first shows it
    // copies those pixels rather than draw them. The object must not change until then; the caller keeps nothing of it.
    // With a `keeper`, the art's rasters are kept for every later showing until it is forgotten (Leaf::forgetKept()).
    // Tells when they are drawn; null when there is nothing to draw ahead.
    std::shared_ptr<const std::atomic<bool>> drawAhead(std::shared_ptr<const DisplayObject> object,
                                                       const void* keeper = nullptr);

    // Makes, a few parts a frame on the frames to come, the raster that the object gives as a single layer, as it does
    // while it fades, with the scale, the turn and the place that it has; and keeps it for every later showing of that
    // very object while it does not change. For art that shows often and takes more than a frame's time to make up
    // even from rasters drawn ahead. Its leaves are best drawn ahead first.
    void prepareLayer(std::shared_ptr<const DisplayObject> object);

private:
    struct Layer {
        std::weak_ptr<const DisplayObject> object;
        uint64_t revision = 0;
        Matrix matrix;
        double alpha = 1;

        // The part of the picture that the raster covers, relative to the object's origin.
        Rect extent;
        std::shared_ptr<const Bitmap> raster;
        // For a layer made up ahead whose raster holds only its art, cut from a ground of one colour.
        std::optional<BorderCut> cut;

        Rect area() const { return Matrix::translation(matrix.tx, matrix.ty).apply(extent); }
        bool canUseRasterOf(const Layer& other) const;
    };

    Rect screen() const { return {0, 0, double(width_), double(height_)}; }
    // The object as a layer of its own under a parent placed by `matrix`; its extent is empty when nothing shows.
    Layer layerOf(const DisplayObject& child, const Matrix& matrix) const;
    void collectLayers(const Container& container, const Matrix& matrix, std::vector<Layer>& layers) const;
    void collectLayer(const DisplayObject& child, const Matrix& matrix, std::vector<Layer>& layers) const;
    Rect inheritRasters(std::vector<Layer>& layers) const;
    // Gives the layers that the region shows their rasters.
    void prepareRasters(const Rect& region);
    // The region, in whole pixels, into a target of its size.
    void paint(const Rect& region, Bitmap& target);
    void noteInk(const Patch& patch);
    // Clear pixels of the size: in the room given back, where that holds them and is not many times their size.
    Bitmap roomOf(int width, int height);
    static constexpr size_t LARGEST_ROOM_SHARE = 4;
    const Layer* keptLayerOf(const Layer& layer);
    // Gives the layer the raster, or only its art where that lies on a ground of one colour.
    static void keepCut(Layer& layer, const std::shared_ptr<Bitmap>& whole);

    int width_;
    int height_;
    bool hasPixels_;
    std::vector<Layer> layers_;

    // Changed since the last patch was painted, and painted since it was last taken.
    Rect toPaint_;
    std::optional<Patch> patch_;
    std::optional<Bitmap> room_;

    // The bounds of the ink within each tile of the picture, relative to its corner; the left edge at or beyond the
    // right one when the tile is clear.
    static constexpr int TILE = 8;
    struct Ink {
        uint8_t left = TILE;
        uint8_t top = TILE;
        uint8_t right = 0;
        uint8_t bottom = 0;
    };
    static Ink inkOf(const uint32_t* corner, int stride, int width, int height);
    int tilesAcross_;
    std::vector<Ink> ink_;

    uint64_t revision_ = 0;
    // What is being drawn ahead, held here so that it goes on this thread once that is done.
    struct Ahead {
        std::shared_ptr<const DisplayObject> object;
        std::shared_ptr<std::atomic<bool>> isDone;
    };
    std::vector<Ahead> ahead_;

    // Layers made up ahead, for the very object of each.
    std::vector<Layer> kept_;
    class Preparation;
    std::unique_ptr<Preparation> preparation_;
};

} // namespace platform::vec
