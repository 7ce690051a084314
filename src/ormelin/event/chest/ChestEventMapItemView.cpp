/*
 * Keeps one chest button on the map at a level's place and counts down the event's remaining time
 * on it. The constructor builds the button, then followButton() runs on each frame to place it and
 * showTime() calls itself again after a delay of 1. Once the time has run out the button leaves
 * the map and the countdown stops, while open() fades it out and lets the object go.
 */
#include "ormelin/event/chest/ChestEventMapItemView.h"

#include "ormelin/event/chest/ChestEventView.h"
#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/util/TimeUtil.h"
#include "platform/core/Frames.h"
#include "platform/gpu/TextField.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double GAP_ABOVE_BUTTON = 16;
constexpr double FADE_SECONDS = 0.5;

// The place of the time in the art.
constexpr Rect TIME_BOX{6, 56, 68, 18};
constexpr double TIME_SIZE = 13;

} // namespace

ChestEventMapItemView::ChestEventMapItemView(EventEntryModel event, gpu::Sprite& map, int index, int level)
    : event_(std::move(event)), level_(level)
{
    const double scale = BitmapDataUtil::SCALE;
    // Numbers here start at 1 while index starts at 0: index 2 gives 3 and "chest_3". The tap
    // passes the plain index on.
    button_ = ButtonUtil::getButton("mcChestMap", index + 1, scale, fmt::format("chest_{}", index + 1),
                                    {this, [this, index] { ChestEventView::create(event_, index, false); }});
    gpu::TextField& time = button_->label();
    time.setFont("TopBarFont", TIME_SIZE * scale);
    time.setBoxWidth(TIME_BOX.width * scale);
    time.setBoxHeight(TIME_BOX.height * scale);
    time.setPosition(TIME_BOX.x * scale, TIME_BOX.y * scale);
    map.addChild(button_);
    // The delay grows with the index, so the chests appear one after another.
    Tween::from(this, button_, FADE_SECONDS).alpha(0).delay(index);

    // The sections move within the map whenever more of them are stacked.
    Frames::entered().add({this, &ChestEventMapItemView::followButton});
    followButton();
    // Comes after addChild(), so that an event already over takes the button off the map again at
    // once.
    showTime();
}

ChestEventMapItemView::~ChestEventMapItemView()
{
    button_->dispose();
}

void ChestEventMapItemView::open()
{
    // Holds the object until the fade ends in release(), even if its owner drops it meanwhile. The
    // fade-in may still be waiting for its delay and works on the same alpha, so it is killed
    // first.
    keepAlive();
    button_->setTouchable(false);
    Tween::killTweensOf(button_);
    Tween::to(this, button_, FADE_SECONDS).alpha(0).onComplete({this, &SelfHeld::release});
}

void ChestEventMapItemView::refreshIndex()
{
    button_->bringToFront();
}

void ChestEventMapItemView::followButton()
{
    const auto& sections = SectionController::getInstance().view;
    if (const auto place = sections ? sections->boundsOf(level_) : std::nullopt) {
        // Centred across, with the gap below: for a centre of (200, 300) and a button of 80 by 90
        // this gives (160, 194). Without a place the button stays where it was.
        button_->setPosition(place->center().x - button_->width() / 2,
                             place->center().y - GAP_ABOVE_BUTTON - button_->height());
    }
}

void ChestEventMapItemView::showTime()
{
    if (event_.secondsRemaining() <= 0) {
        button_->removeFromParent();
        return;
    }
    button_->label().setText(TimeUtil::getTimeBySeconds(event_.secondsRemaining()));
    delayedCall(1, {this, &ChestEventMapItemView::showTime});
}

} // namespace ormelin
