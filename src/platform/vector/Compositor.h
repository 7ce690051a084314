#pragma once

#include "platform/vector/BorderCut.h"
#include "platform/vector/Container.h"

#include <atomic>
#include <deque>

namespace platform::vec {

// Keeps a picture of a display list up to date. The list is cut into layers, each with a raster of its own that is
// kept while the layer only moves or fades. For that, every object is drawn at the nearest whole pixel.
class Compositor {
public:
    Compositor(int width, int height);
    // Waits for what is being drawn ahead.
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Returns the region that changed.
    Rect update(const Container& root);

    const Bitmap& picture() const { return picture_; }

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

    Rect screen() const { return {0, 0, double(picture_.width()), double(picture_.height())}; }
    // The object as a layer of its own under a parent placed by `matrix`; its extent is empty when nothing shows.
    Layer layerOf(const DisplayObject& child, const Matrix& matrix) const;
    void collectLayers(const Container& container, const Matrix& matrix, std::vector<Layer>& layers) const;
    void collectLayer(const DisplayObject& child, const Matrix& matrix, std::vector<Layer>& layers) const;
    Rect inheritRasters(std::vector<Layer>& layers) const;
    void paint(const Rect& region);
    const Layer* keptLayerOf(const Layer& layer);
    // Gives the layer the raster, or only its art where that lies on a ground of one colour.
    static void keepCut(Layer& layer, const std::shared_ptr<Bitmap>& whole);

    Bitmap picture_;
    std::vector<Layer> layers_;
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
