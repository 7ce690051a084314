#include "platform/gpu/Texture.h"

#include <fmt/core.h>

namespace platform::gpu {

namespace {

int longestSide = 4096;

} // namespace

std::shared_ptr<Texture> Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, double scale)
{
    return std::make_shared<Texture>(std::move(bitmap), scale);
}

Texture::Texture(std::shared_ptr<const Bitmap> bitmap, double scale, std::optional<Point> size)
    : bitmap_(std::move(bitmap)), scale_(scale)
{
    if (!bitmap_ || !(scale > 0)) {
        throw std::invalid_argument("a texture needs a bitmap and a scale above 0");
    }
    if (std::max(bitmap_->width(), bitmap_->height()) > longestSide) {
        throw TextureTooLarge(fmt::format("a texture of {} x {} pixels is over the limit of {}", bitmap_->width(),
                                          bitmap_->height(), longestSide));
    }
    texts_ = bitmap_->texts;
    width_ = size ? size->x : bitmap_->width() / scale;
    height_ = size ? size->y : bitmap_->height() / scale;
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
    bitmap_.reset();
    uploaded_.reset();
    texts_.clear();
}

void Texture::setUploaded(std::shared_ptr<void> copy)
{
    uploaded_ = std::move(copy);
    bitmap_.reset();
}

} // namespace platform::gpu
