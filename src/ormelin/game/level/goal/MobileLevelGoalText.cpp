/*
 * Shows a short progress label over the board. create merely schedules it; show looks up the level
 * view when the delay is over, so a label whose level has gone by then is dropped. The image is
 * borrowed from a pool, centred, pushed back onto the screen, then lifted and faded, and the end
 * of the fade returns it.
 */
#include "ormelin/game/level/goal/MobileLevelGoalText.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/FloatingText.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/gpu/PooledImage.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double DELAY = 0.6;
constexpr double SECONDS = 1;
constexpr double ART_CELL = 35;
constexpr double ENLARGEMENT = 1.1;
constexpr double RISE = 40;

// Moves an image sideways as far as it takes to have all of it on screen.
void keepOnScreen(gpu::Image& image)
{
    const Rect shown = image.globalBounds();
    // An overhang on the left pushes right, one on the right pushes left. With shown.x at -12 and
    // the right edge on screen, the shift is 12 in stage units; under a parent scaled to 0.5, x
    // grows by 24.
    const double shift = std::max(0.0, -shown.x) - std::max(0.0, shown.right() - StageUtil::STAGE_WIDTH);
    image.setX(image.x() + shift / image.parent()->scaleX());
}

void show(Point location, const std::string& label, Color color)
{
    const auto& view = LevelController::getInstance().view;
    if (!view) {
        return;
    }
    const double scale = LevelData::SCALE_GRID / ART_CELL * ENLARGEMENT;
    // The key names label and colour but not the scale, so the scale must stay the same from one
    // label to the next.
    const PooledImage shown = PooledImage::take(fmt::format("goal_{}_{}", label, color), [&] {
        return TextureUtil::getTextureAndApplyScale(*FloatingText::createArt("mcGoalText", label, color), scale);
    });
    shown.showCentered(*view->grid->sprite, location);
    keepOnScreen(*shown.image);

    Tween::to(programOwner(), shown.image, SECONDS).y(shown.image->y() - RISE * scale).ease(ease::linear);
    // The rise lasts just as long as this fade, so it should not still be moving an image that is
    // back in the pool.
    Tween::to(programOwner(), shown.image, SECONDS).alpha(0).ease(ease::quintIn).onComplete({programOwner(), [shown] {
                                                                                                 shown.giveBack();
                                                                                             }});
}

} // namespace

void MobileLevelGoalText::create(Point location, const std::string& label, Color color)
{
    delayedCall(DELAY, {programOwner(), [=] { show(location, label, color); }});
}

} // namespace ormelin
