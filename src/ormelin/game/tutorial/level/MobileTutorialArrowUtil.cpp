/*
 * Puts a pooled arrow image above a target, centred on it, and lets it bob until destroy() hands
 * the image back to the pool.
 */
#include "ormelin/game/tutorial/level/MobileTutorialArrowUtil.h"

#include "ormelin/data/Settings.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double SCALE_PER_PIXEL = 1.2 / 640;
constexpr double GAP = 20;
constexpr double DIP = 10;
constexpr double DIP_SECONDS = 0.5;

} // namespace

MobileTutorialArrowUtil::MobileTutorialArrowUtil(const gpu::DisplayObject& target)
{
    // Grows with the stage: a width of 640 gives 1.2, and 1280 gives 2.4.
    const double scale = StageUtil::STAGE_WIDTH * SCALE_PER_PIXEL;
    arrow_ = PooledImage::take("tutorial_arrow_vertical", [scale] {
        return TextureUtil::getTextureAndApplyScale(*vec::Clip::create("mcTutorialArrow"), scale);
    });
    const ImagePtr& image = arrow_->image;
    image->setTouchable(false);
    // The target's own coordinates are used unconverted. A button still inside a panel would have
    // to be moved to a layer first, as PointedButton does.
    image->setPosition(target.x() + toInt(target.width() / 2) - toInt(image->width() / 2),
                       target.y() - image->height() - GAP);
    GpuGlobal::CONTAINER->addChild(image);
    Tween::to(this, image, DIP_SECONDS).y(image->y() + DIP * scale).delay(Settings::TIME_STEP).yoyo(Tween::FOREVER);
}

void MobileTutorialArrowUtil::destroy()
{
    dropCallbacks();
    // The exchange empties the member, so a second destroy() cannot give the same image back
    // twice.
    if (const auto arrow = std::exchange(arrow_, {})) {
        arrow->giveBack();
    }
}

} // namespace ormelin
