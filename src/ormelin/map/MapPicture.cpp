#include "ormelin/map/MapPicture.h"

#include "platform/core/Bitmap.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace ormelin {

MapPicture::MapPicture(gpu::Sprite& parent, const Rect& area, Painter paint, std::function<void()> onRelease)
    : area_(area), paint_(std::move(paint)), onRelease_(std::move(onRelease)),
      image_(gpu::Image::create(gpu::Texture::fromBitmap(std::make_shared<Bitmap>(1, 1))))
{
    image_->setPosition(area.x, area.y);
    image_->setSize(area.width, area.height);
    parent.addChild(image_);
}

Rect MapPicture::stageBounds() const
{
    return image_->globalBounds();
}

void MapPicture::drawTextures()
{
    image_->setTexture(gpu::Texture::fromBitmap(paint_()));
    image_->setSize(area_.width, area_.height);
}

void MapPicture::releaseTextures()
{
    image_->texture()->dispose();
    if (onRelease_) {
        onRelease_();
    }
}

} // namespace ormelin
