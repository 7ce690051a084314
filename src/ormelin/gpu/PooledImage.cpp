/*
 * Lends images by key and takes them back, with TextureData supplying the texture under the same
 * key.
 */
#include "ormelin/gpu/PooledImage.h"

#include "ormelin/gpu/TextureData.h"
#include "ormelin/pool/PoolController.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace ormelin {

PooledImage PooledImage::take(std::string key, const std::function<TexturePtr()>& draw)
{
    const auto build = [&] { return gpu::Image::create(TextureData::get(key, draw)); };
    ImagePtr image = PoolController::getInstance().lend(key, build);
    // The key may be moved only now, since build refers to it while lend() runs.
    return {std::move(key), std::move(image)};
}

void PooledImage::showCentered(gpu::Sprite& parent, Point center) const
{
    // An earlier borrower may have faded the image, so its state is set afresh.
    image->setAlpha(1);
    image->setTouchable(false);
    image->setPosition(center.x - toInt(image->width() / 2), center.y - toInt(image->height() / 2));
    parent.addChild(image);
}

void PooledImage::giveBack() const
{
    image->removeFromParent();
    PoolController::getInstance().releaseObject(key, image);
}

} // namespace ormelin
