/*
 * Keeps a picture's pixels in one of three forms: a bitmap, packed bytes, or a copy that the
 * renderer made. Packed bytes turn into a bitmap at the first bitmap() call, and setUploaded()
 * replaces either with the renderer's copy. Size, scale and texts stay through these changes. Both
 * constructors check their input and hold the sides to a limit shared by all threads.
 */
#include "platform/gpu/Texture.h"

#include <fmt/core.h>

#include <atomic>
#include <span>

namespace platform::gpu {

namespace {

// Textures may be made on other threads, of pictures decoded there.
std::atomic<int> longestSide = 4096;

void checkSide(int width, int height)
{
    // The limit is read once, so that the test and the message agree even if another thread
    // changes it.
    if (const int longest = longestSide; std::max(width, height) > longest) {
        throw TextureTooLarge(
            fmt::format("a texture of {} x {} pixels is over the limit of {}", width, height, longest));
    }
}

} // namespace

std::shared_ptr<Texture> Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, double scale)
{
    return std::make_shared<Texture>(std::move(bitmap), scale);
}

Texture::Texture(std::shared_ptr<const Bitmap> bitmap, double scale, std::optional<Point> size)
    : bitmap_(std::move(bitmap)), scale_(scale)
{
    // Written as a negation so that NaN is refused too.
    if (!bitmap_ || !(scale > 0)) {
        throw std::invalid_argument("a texture needs a bitmap and a scale above 0");
    }
    checkSide(bitmap_->width(), bitmap_->height());
    texts_ = bitmap_->texts;
    // Without a given size, 200 pixels at scale 2 make 100 points.
    width_ = size ? size->x : bitmap_->width() / scale;
    height_ = size ? size->y : bitmap_->height() / scale;
}

std::shared_ptr<Texture> Texture::fromPacked(Packed pixels, int width, int height, double scale)
{
    return std::make_shared<Texture>(std::move(pixels), width, height, scale);
}

std::shared_ptr<Texture> Texture::packedFrom(const std::shared_ptr<const Bitmap>& bitmap, double scale)
{
    // A null bitmap goes this way too, and the constructor throws for it.
    if (!bitmap || !bitmap->hasPixels()) {
        return fromBitmap(bitmap, scale);
    }
    const size_t count = size_t(bitmap->width()) * bitmap->height();
    auto texture =
        fromPacked(Packed(std::as_bytes(std::span(bitmap->pixels(), count))), bitmap->width(), bitmap->height(), scale);
    texture->texts_ = bitmap->texts;
    return texture;
}

Texture::Texture(Packed pixels, int width, int height, double scale)
    : width_(width / scale), height_(height / scale), scale_(scale)
{
    // Four bytes to a pixel: 10 x 10 needs exactly 400. The cast comes first so that the product
    // is not worked out in int.
    if (width < 1 || height < 1 || pixels.size() != size_t(width) * height * sizeof(uint32_t) || !(scale > 0)) {
        throw std::invalid_argument("a texture needs pixels of its size and a scale above 0");
    }
    checkSide(width, height);
    packed_ = PackedBitmap{std::move(pixels), width, height};
}

const Bitmap* Texture::bitmap() const
{
    // Changes mutable members without a lock, although the method is const.
    if (packed_) {
        auto bitmap = std::make_shared<Bitmap>(packed_->width, packed_->height);
        if (bitmap->hasPixels()) {
            packed_->pixels.unpackInto(
                std::as_writable_bytes(std::span(bitmap->pixels(), size_t(bitmap->width()) * bitmap->height())));
        }
        bitmap_ = std::move(bitmap);
        // From here on the pixels are held once, as the bitmap.
        packed_.reset();
    }
    // Null after dispose() or setUploaded().
    return bitmap_.get();
}

size_t Texture::heldBytes() const
{
    if (packed_) {
        return packed_->pixels.heldBytes();
    }
    return bitmap_ && bitmap_->hasPixels() ? size_t(bitmap_->width()) * bitmap_->height() * sizeof(uint32_t) : 0;
}

int Texture::maxSide()
{
    return longestSide;
}

void Texture::setMaxSide(int pixels)
{
    longestSide = pixels;
}

void Texture::dispose()
{
    packed_.reset();
    bitmap_.reset();
    uploaded_.reset();
    texts_.clear();
}

void Texture::setUploaded(std::shared_ptr<void> copy)
{
    uploaded_ = std::move(copy);
    // A pointer that bitmap() gave out earlier may dangle after this, unless someone else holds
    // the bitmap.
    packed_.reset();
    bitmap_.reset();
}

} // namespace platform::gpu
