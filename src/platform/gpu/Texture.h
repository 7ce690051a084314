#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Packed.h"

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

    // Of a bitmap's pixels packed, with its size in pixels: they are unpacked when they are first asked for, by the
    // renderer that takes them up or by anyone else. Throws TextureTooLarge, or std::invalid_argument when the pixels
    // are not of that size.
    static std::shared_ptr<Texture> fromPacked(Packed pixels, int width, int height, double scale = 1);
    // Of a bitmap that will not show soon: its pixels are held packed until they are first asked for, and its texts
    // are kept. A bitmap without pixels is held as it is.
    static std::shared_ptr<Texture> packedFrom(const std::shared_ptr<const Bitmap>& bitmap, double scale = 1);

    // A size in points, when given, stands for that of the bitmap at the scale.
    Texture(std::shared_ptr<const Bitmap> bitmap, double scale, std::optional<Point> size = {});
    Texture(Packed pixels, int width, int height, double scale);

    // The longest side that a texture may have, in pixels.
    static int maxSide();
    static void setMaxSide(int pixels);

    // In stage points.
    double width() const { return width_; }
    double height() const { return height_; }
    double scale() const { return scale_; }

    // Frees the pixels. Images that still show the texture keep their size and draw nothing.
    void dispose();
    bool isDisposed() const { return !bitmap_ && !packed_ && !uploaded_; }

    // With bounds in pixels.
    const std::vector<DrawnText>& texts() const { return texts_; }

    // For renderers. One that keeps a copy of the pixels leaves it here, in place of the bitmap. Packed pixels are
    // unpacked by the first call, on the thread that draws.
    const Bitmap* bitmap() const;
    const std::shared_ptr<void>& uploaded() const { return uploaded_; }
    void setUploaded(std::shared_ptr<void> copy);

    // What the pixels take here, packed or not, until a renderer takes them up.
    size_t heldBytes() const;

private:
    struct PackedBitmap {
        Packed pixels;
        int width;
        int height;
    };

    // Packed pixels give way to the bitmap when it is asked for.
    mutable std::optional<PackedBitmap> packed_;
    mutable std::shared_ptr<const Bitmap> bitmap_;
    std::shared_ptr<void> uploaded_;
    std::vector<DrawnText> texts_;
    double width_;
    double height_;
    double scale_;
};

} // namespace platform::gpu
