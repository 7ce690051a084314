/*
 * Runs the hand as a loop of tweens and delayed calls in which each stage starts the next: appear,
 * drag, a way back before each further drag, leave, and then appear again. All stages share the
 * list of drags and one image, which is made on first use. They are bound to this object, so
 * dropping its callbacks in destroy() is what ends the loop.
 */
#include "ormelin/game/tutorial/level/LessonHand.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/window/PieceJokerSelectView.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double START_DELAY = 1;
constexpr double FADE_SECONDS = 1;
constexpr double DRAG_SECONDS = 2;
constexpr double RETURN_SECONDS = 1;
constexpr double REST_ON_CELL = 1;
constexpr double REST_ON_TILE = 0.5;

} // namespace

void LessonHand::start(std::vector<Drag> drags)
{
    drags_ = std::move(drags);
    // appear() reads the first drag without a check, so an empty list must not get that far.
    if (!drags_.empty()) {
        delayedCall(START_DELAY, {this, &LessonHand::appear});
    }
}

void LessonHand::destroy()
{
    dropCallbacks();
    DestroyUtil::remove(image_);
}

void LessonHand::appear()
{
    if (!image_) {
        image_ = ImageUtil::getImageAndAplyScaleToDisplay(*vec::Clip::create("mcTutorialMouse"), LevelData::SCALE);
        image_->setName("LessonHandView");
        image_->setTouchable(false);
    }
    image_->setPosition(drags_.front().from);
    image_->setAlpha(0);
    GpuGlobal::CONTAINER->addChild(image_);
    Tween::to(this, image_, FADE_SECONDS).alpha(1).ease(ease::quintOut).onComplete({this, [this] { drag(0); }});
}

// With two drags, drag(0) leads to goBack(1) and that to drag(1). The next index is then 2, no
// longer below the size, so the hand leaves.
void LessonHand::drag(size_t index)
{
    Tween::to(this, image_, DRAG_SECONDS)
        .position(drags_[index].to)
        .ease(ease::linear)
        .onUpdate({this, &LessonHand::stayOnTop})
        .onComplete({this, [this, next = index + 1] { next < drags_.size() ? goBack(next) : leave(); }});
}

void LessonHand::goBack(size_t index)
{
    Tween::to(this, image_, RETURN_SECONDS).position(drags_[index].from).delay(REST_ON_CELL).ease(ease::linear);
    // The tween above only moves the hand; this timer carries the loop on. It fires 1 + 1 + 0.5 =
    // 2.5 seconds after the drop: the rest on the cell, the way back and the rest on the tile.
    delayedCall(REST_ON_CELL + RETURN_SECONDS + REST_ON_TILE, {this, [this, index] { drag(index); }});
}

void LessonHand::leave()
{
    Tween::to(this, image_, FADE_SECONDS)
        .alpha(0)
        .delay(REST_ON_CELL)
        .ease(ease::quintOut)
        .onUpdate({this, &LessonHand::stayOnTop})
        .onComplete({this, &LessonHand::appear});
}

void LessonHand::stayOnTop()
{
    if (!PieceJokerSelectView::opened) {
        image_->bringToFront();
    }
}

} // namespace ormelin
