/*
 * Shows a score as a pooled image that two tweens move up and fade out over the same second. The
 * end of the fade gives the image back to the pool. Both tweens belong to programOwner(), so they
 * do not hang on the tile that scored.
 */
#include "ormelin/game/level/piece/MobilePieceScore.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceScore.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/PooledImage.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

// The cell for which the art is drawn.
constexpr double ART_CELL = 35;
constexpr double USUAL_GROWTH = 1.1;
constexpr double BONUS_GROWTH = 1.5;
constexpr double RISE = 40;
constexpr double SECONDS = 1;

} // namespace

void MobilePieceScore::create(Point location, int score, Color color, bool hasTutorial, const SpritePtr& parent)
{
    const auto& view = LevelController::getInstance().view;
    // Without a level view the usual growth applies.
    const double scale =
        LevelData::SCALE_GRID / ART_CELL * (view && view->isExplodingSpecials ? BONUS_GROWTH : USUAL_GROWTH);
    // Score, colour and scale all change the picture, so the pool's name holds all three. With one
    // left out, a number could appear in another's look.
    const PooledImage number = PooledImage::take(fmt::format("score_{}_{}_{}", score, color, scale), [=] {
        return TextureUtil::getTextureAndApplyScale(*PieceScore::createContent(score, color), scale);
    });
    number.showCentered(parent ? *parent : *GpuGlobal::CONTAINER, location);

    // The height of the rise grows with the number: at scale 2 it ends 80 above its start.
    auto rise = Tween::to(programOwner(), number.image, SECONDS).y(location.y - RISE * scale).ease(ease::linear);
    if (hasTutorial) {
        // Repeated at each step, because whatever is added to the parent meanwhile would cover the
        // number.
        rise.onUpdate({programOwner(), [image = number.image] { image->bringToFront(); }});
    }
    // quintIn keeps the number nearly opaque for most of the rise and drops it at the end.
    Tween::to(programOwner(), number.image, SECONDS).alpha(0).ease(ease::quintIn).onComplete({programOwner(), [number] {
                                                                                                  number.giveBack();
                                                                                              }});
}

} // namespace ormelin
