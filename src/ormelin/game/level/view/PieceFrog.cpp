/*
 * Shows one animated owl on the board and carries it in an arc from cell to cell. move() starts
 * the animation and the tween, and land() stops the animation when the tween ends.
 */
#include "ormelin/game/level/view/PieceFrog.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "platform/gpu/AnimationClock.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double FLAPS_PER_SECOND = 10;
constexpr double FADE_SECONDS = 1;
constexpr double HOP_SECONDS = 2;
constexpr double HOP_HEIGHT = 2 * LevelMaker::SCALE;

// Dereferences the level view, so an owl may be created or moved only while a level is showing.
MobileLevelGridView& board()
{
    return *LevelController::getInstance().view->grid;
}

} // namespace

PieceFrog::PieceFrog(Cell cell) : currentGrid(cell), clip_(BoardArt::animation("mcPieceFrog", FLAPS_PER_SECOND))
{
    clip_->setTouchable(false);
    clip_->setPosition(perchOn(cell));
    board().sprite->addChild(clip_);
    Tween::from(this, clip_, FADE_SECONDS).alpha(0).ease(ease::quintOut);
}

PieceFrog::~PieceFrog()
{
    clip_->dispose();
}

// Centred on the cell, and standing on its lower edge.
Point PieceFrog::perchOn(Cell cell) const
{
    const double side = LevelData::SCALE_GRID;
    // Rounded down to a whole x: a side of 50 and a clip 35 wide give 7. A clip 60 high gets y -10
    // and rises above its cell.
    return board().positionOf(cell) + Point{std::floor((side - clip_->width()) / 2), side - clip_->height()};
}

void PieceFrog::move(Cell cell)
{
    // Set before the flight, so checks made meanwhile see the new cell as taken and the old one as
    // free.
    currentGrid = cell;
    const Point target = perchOn(cell);
    clip_->play();
    gpu::AnimationClock::add(clip_);
    Tween::to(this, clip_, HOP_SECONDS)
        .curve({(clip_->x() + target.x) / 2, target.y - HOP_HEIGHT}, target)
        .ease(ease::quintInOut)
        .onComplete({this, &PieceFrog::land});
}

void PieceFrog::land()
{
    clip_->stop();
    gpu::AnimationClock::remove(clip_);
    refreshIndex();
}

void PieceFrog::refreshIndex()
{
    clip_->bringToFront();
}

} // namespace ormelin
