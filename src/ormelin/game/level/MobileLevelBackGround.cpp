#include "ormelin/game/level/MobileLevelBackGround.h"

#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Pictures.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"

namespace ormelin {

void MobileLevelBackGround::create(int section)
{
    if (!image_ || section != section_) {
        destroy();
        section_ = section;
        const auto picture = loadPicture(fmt::format("assets/scenery/bBG{:02}.jpg", section));
        image_ = gpu::Image::create(gpu::Texture::fromBitmap(picture));
        const Point stage{double(StageUtil::STAGE_WIDTH), double(StageUtil::STAGE_HEIGHT)};
        image_->setScale(std::max(stage.x / image_->width(), stage.y / image_->height()));
        image_->setPosition((stage - Point{image_->width(), image_->height()}) * 0.5);
    }
    GpuGlobal::CONTAINER->addChild(image_);
}

void MobileLevelBackGround::destroy()
{
    DestroyUtil::remove(image_);
}

void MobileLevelBackGround::addImageOverBG(const GpuPtr& image)
{
    if (gpu::Sprite* layer = image_ ? image_->parent() : nullptr) {
        image->removeFromParent();
        layer->addChildAt(image, layer->getChildIndex(image_) + 1);
    }
}

} // namespace ormelin
