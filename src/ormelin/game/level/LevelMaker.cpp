/*
 * Gives a level's moss and rocket obstacles their images on the board, and has them erased again
 * at the end. createLevel() leads to addImages(), which walks the model's obstacles, while a
 * rocket added during play comes in through addFireworksImage() directly. Each image is stored in
 * its obstacle's "other" field, by which a later pass knows that the obstacle has one.
 */
#include "ormelin/game/level/LevelMaker.h"

#include "ormelin/data/Settings.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/mechanics/MobileLevelFireworksUtil.h"
#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

// How far the art of a moss reaches beyond its cell.
constexpr double MOSS_MARGIN = 4;
constexpr double MOSS_ALPHA = 0.8;
constexpr double MOSS_FADE_SECONDS = 0.6;

// False when no level is on screen.
bool addImage(LevelObstacleModel& obstacle, const ImagePtr& image, double margin)
{
    const auto& view = LevelController::getInstance().view;
    if (!view) {
        return false;
    }
    obstacle.other = image;
    // The margin shifts the image left and up by the same amount, so that art larger than its cell
    // overlaps it on those sides too.
    image->setPosition(view->grid->positionOf(obstacle.grid) - Point{1, 1} * BoardArt::toPixels(margin));

    // Just above the board's picture, and so beneath every tile.
    view->grid->sprite->addChildAt(image, 1);
    return true;
}

} // namespace

LevelMaker::LevelMaker(std::shared_ptr<LevelModel> level) : level_(std::move(level)) {}

void LevelMaker::createLevel()
{
    // The images need the controller's view, which is still null while the level is being built.
    delayedCall(Settings::TIME_STEP, {this, &LevelMaker::addImages});
}

void LevelMaker::addImages()
{
    for (const auto& obstacle : level_->vObstacleModel) {
        // The test of the image keeps a second pass from adding another to the same obstacle.
        if (obstacle->destroyed || obstacle->other || level_->codeAt(obstacle->grid).starts_with(CellCode::EMPTY)) {
            continue;
        }
        if (obstacle->isRocket()) {
            MobileLevelFireworksUtil::createFireworksTextures();
            addFireworksImage(*obstacle);
        } else {
            addMossImage(*obstacle);
        }
    }
}

void LevelMaker::destroy()
{
    // The delayed addImages() reads level_, so it is dropped before level_ is emptied. A second
    // destroy() finds null and erases nothing.
    dropCallbacks();
    if (const auto level = std::exchange(level_, nullptr)) {
        level->eraseObstaclesAssets();
    }
}

void LevelMaker::addMossImage(LevelObstacleModel& moss, bool fadeIn)
{
    const auto image = BoardArt::animation("mcGoo", 1);
    // Frames count from 0: a moss of level 3 shows frame 2.
    image->setCurrentFrame(moss.level - 1);
    if (addImage(moss, image, MOSS_MARGIN)) {
        image->setAlpha(MOSS_ALPHA);
        if (fadeIn) {
            Tween::from(image.get(), image, MOSS_FADE_SECONDS).alpha(0).ease(ease::quintOut);
        }
    }
}

void LevelMaker::addFireworksImage(LevelObstacleModel& rocketTile)
{
    addImage(rocketTile, BoardArt::image("mcFireworksTile"), 0);
}

} // namespace ormelin
