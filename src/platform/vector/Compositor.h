#pragma once

#include "platform/vector/Container.h"

namespace platform::vec {

// Keeps a picture of a display list up to date. The list is cut into layers, each with a raster of its own that is
// kept while the layer only moves or fades. For that, every object is drawn at the nearest whole pixel.
class Compositor {
public:
    Compositor(int width, int height) : picture_(width, height) {}

    // Returns the region that changed.
    Rect update(const Container& root);

    const Bitmap& picture() const { return picture_; }

private:
    struct Layer {
        std::weak_ptr<const DisplayObject> object;
        uint64_t revision = 0;
        Matrix matrix;
        double alpha = 1;

        // The part of the picture that the raster covers, relative to the object's origin.
        Rect extent;
        std::shared_ptr<const Bitmap> raster;

        Rect area() const { return Matrix::translation(matrix.tx, matrix.ty).apply(extent); }
        bool canUseRasterOf(const Layer& other) const;
    };

    Rect screen() const { return {0, 0, double(picture_.width()), double(picture_.height())}; }
    void collectLayers(const Container& container, const Matrix& matrix, std::vector<Layer>& layers) const;
    Rect inheritRasters(std::vector<Layer>& layers) const;
    void paint(const Rect& region);

    Bitmap picture_;
    std::vector<Layer> layers_;
    uint64_t revision_ = 0;
};

} // namespace platform::vec
