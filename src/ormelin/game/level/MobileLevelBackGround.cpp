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
        std::shared_ptr<const Bitmap> picture = loadPicture(fmt::format("assets/scenery/bBG{:02}.jpg", section));
        const Point stage{double(StageUtil::STAGE_WIDTH), double(StageUtil::STAGE_HEIGHT)};
        const double scale = std::max(stage.x / picture->width(), stage.y / picture->height());

        // A pixel is a point, and the texture keeps that size however few pixels it keeps.
        const Point size{double(picture->width()), double(picture->height())};
        const double pixelsPerPoint = fitPictureToScreen(picture, 1, scale);
        image_ = gpu::Image::create(std::make_shared<gpu::Texture>(std::move(picture), pixelsPerPoint, size));
        image_->setScale(scale);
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
