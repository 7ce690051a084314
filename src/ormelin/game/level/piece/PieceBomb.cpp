/*
 * Runs the bomb on a tile: it burns a fuse, lowers the tile's countdown with each tick that
 * counts, and explodes when no move is left. After construction, changes of the countdown go
 * through showMoves, which also redraws the tile. An explosion reports to the level at once, while
 * the tile itself fades and leaves two seconds later.
 */
#include "ormelin/game/level/piece/PieceBomb.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/piece/PieceBombExplosion.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/media/SoundController.h"
#include "platform/gpu/AnimationClock.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double FUSE_FRAMES_PER_SECOND = 6;
// The top-left corner of the spark, as shares of the face.
constexpr Point FUSE_PLACE{0.78, -0.27};
constexpr double TICK_SECONDS = 1;
constexpr double FADE_SECONDS = 2;
// When the booster adds each of its moves.
constexpr double COUNT_UP_DELAYS[] = {3, 3.5, 4};

// Takes a tile out of the level, from the board or from the hand.
void discard(PieceView& tile)
{
    if (const auto& view = LevelController::getInstance().view) {
        const PiecePtr listed = sharedFrom(&tile);
        view->removeFromBoard(listed);
        std::erase(view->vPieces, listed);
    }
    tile.destroy();
}

} // namespace

PieceBomb::PieceBomb(PieceView& tile, int moves)
    : tile_(tile), fuse_(BoardArt::animation("mcPieceFuse", FUSE_FRAMES_PER_SECOND))
{
    fuse_->setTouchable(false);
    gpu::AnimationClock::add(fuse_);
    tile.setCountdown(moves);
    if (BoosterController::getInstance().isBoosterActiveDuringGame(BoosterNames::EXTRA_BOMB_MOVES)) {
        for (const double delay : COUNT_UP_DELAYS) {
            // Each callback captures its own number, as ++moves runs when it is scheduled: a bomb
            // with 4 moves gets 5, 6 and 7.
            delayedCall(delay, {&countUp_, [this, raised = ++moves] { showMoves(raised); }});
        }
    }
}

PieceBomb::~PieceBomb()
{
    // The fuse was also handed to the animation clock and the tile's sprite, so dropping this
    // pointer alone would not end it.
    fuse_->dispose();
}

void PieceBomb::layOut(double faceWidth)
{
    // The fuse art fits a face of SCALE_GRID. On a face 100 wide its corner lies at (78, -27),
    // above the top edge.
    fuse_->setScale(faceWidth / LevelData::SCALE_GRID);
    fuse_->setPosition(FUSE_PLACE * faceWidth);
    tile_.piece->addChild(fuse_);
}

void PieceBomb::showMoves(int moves)
{
    tile_.setCountdown(moves);
    tile_.createImage();
}

void PieceBomb::tick()
{
    // While rockets are at work the tick is put off by a second at a time. This comes before
    // canTick_ is touched, so waiting does not use it up.
    if (LevelFireworksUtil::isActive) {
        delayedCall(TICK_SECONDS, {this, &PieceBomb::tick});
        return;
    }
    // Takes the permission and clears it in one step; further ticks within TICK_SECONDS are
    // dropped.
    if (!std::exchange(canTick_, false)) {
        return;
    }
    // The tick at 1 move explodes. canTick_ then stays false, so no later tick can explode the
    // bomb again. A tile that a rocket is heading for does not explode, and the max below holds it
    // at 1.
    if (tile_.countdown() <= 1 && !tile_.isGonnaBeDestroyed) {
        explode();
        return;
    }
    delayedCall(TICK_SECONDS, {this, [this] { canTick_ = true; }});
    showMoves(std::max(tile_.countdown() - 1, 1));
}

void PieceBomb::explode()
{
    hasExploded_ = true;
    // Dropped before the 0 is shown, or a pending count-up would put moves back on an exploded
    // bomb.
    countUp_.dropCallbacks();
    showMoves(0);
    tile_.removeEvents();
    PieceBombExplosion::create(tile_);
    SoundController::getInstance().playSoundFX("sFireworksExplosion");
    // The fade and the removal last equally long and belong to the tile, so the tile is invisible
    // when it is taken out.
    Tween::to(&tile_, tile_.piece, FADE_SECONDS).alpha(0).ease(ease::quintIn);
    delayedCall(FADE_SECONDS, {&tile_, [&tile = tile_] { discard(tile); }});

    LevelController& levels = LevelController::getInstance();
    // Set before checkLevelEnded, so that the check already finds it.
    levels.currLevelModel->bombExploded = true;
    levels.checkLevelEnded();
}

} // namespace ormelin
