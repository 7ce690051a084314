#pragma once

#include "platform/core/Bitmap.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace platform::gpu {

class TextureTooLarge : public std::length_error {
public:
    using std::length_error::length_error;
};

// Pixels for the GPU, shared by any number of images. They are freed with the last holder, or by dispose().
class Texture {
public:
    // The scale is pixels to a stage point. The bitmap must not be drawn into afterwards. Throws TextureTooLarge.
    static std::shared_ptr<Texture> fromBitmap(std::shared_ptr<const Bitmap> bitmap, double scale = 1);

    // A size in points, when given, stands for that of the bitmap at the scale.
    Texture(std::shared_ptr<const Bitmap> bitmap, double scale, std::optional<Point> size = {});

    // The longest side that a texture may have, in pixels.
    static int maxSide();
    static void setMaxSide(int pixels);

    // In stage points.
    double width() const { return width_; }
    double height() const { return height_; }
    double scale() const { return scale_; }

    // Frees the pixels. Images that still show the texture keep their size and draw nothing.
    void dispose();
    bool isDisposed() const { return !bitmap_ && !uploaded_; }

    // With bounds in pixels.
    const std::vector<DrawnText>& texts() const { return texts_; }

    // For renderers. One that keeps a copy of the pixels leaves it here, in place of the bitmap.
    const Bitmap* bitmap() const { return bitmap_.get(); }
    const std::shared_ptr<void>& uploaded() const { return uploaded_; }
    void setUploaded(std::shared_ptr<void> copy);

private:
    std::shared_ptr<const Bitmap> bitmap_;
    std::shared_ptr<void> uploaded_;
    std::vector<DrawnText> texts_;
    double width_;
    double height_;
    double scale_;
};

} // namespace platform::gpu
