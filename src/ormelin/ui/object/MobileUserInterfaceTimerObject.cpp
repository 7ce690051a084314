#include "ormelin/ui/object/MobileUserInterfaceTimerObject.h"

#include "ormelin/data/user/HeartUtil.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/timer/TimerController.h"
#include "ormelin/timer/TimerObjectEvent.h"
#include "ormelin/timer/TimerUtil.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "platform/core/Frames.h"
#include "platform/gpu/TextField.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

using Lives = MobileUserInterfaceTimerObject;

constexpr int FIRST_COUNTDOWN_DELAY_MILLIS = 250;
constexpr int NEXT_COUNTDOWN_DELAY_MILLIS = 1000;

// Taken afresh at each use, because the profile is replaced whenever it is loaded again.
TimedObject& hearts()
{
    return UserDataController::getInstance().model->hearts;
}

// The seconds to the next life by the lives clock. With full lives by the clock none is on its way, and the lives
// shown come from elsewhere (a profile loaded from the server): the next one takes a whole period.
int clockCountdown()
{
    const int period = hearts().rechargeTime;
    return HeartUtil::getHearts() < HeartUtil::MAX_HEARTS ? period - HeartUtil::getSeconds() : period;
}

} // namespace

MobileUserInterfaceTimerObject::MobileUserInterfaceTimerObject(const Parts& parts)
    : MobileUserInterfaceAtributeObject(parts.count, UserInterfaceType::HEART), parts_(parts)
{
    EventBroadcaster::addEventListener(TimerObjectEvent::TICK, {this, &Lives::onTick});
    EventBroadcaster::addEventListener(TimerObjectEvent::COMPLETE, {this, &Lives::onComplete});

    const TimedObject& lives = hearts();
    updateMax(lives.amount);
    if (lives.amount < lives.maxAmount) {
        const int elapsed = lives.timeToNext > 0 ? lives.timeToNext : HeartUtil::getSeconds();
        showCountdown(0);
        startCountdown(FIRST_COUNTDOWN_DELAY_MILLIS, lives.rechargeTime - elapsed);
    } else {
        showFull();
    }
}

void MobileUserInterfaceTimerObject::refresh()
{
    updateMax(livesToShow());
    followTarget();
}

void MobileUserInterfaceTimerObject::updateText()
{
    if (showsFull_) {
        showFull();
    }
}

void MobileUserInterfaceTimerObject::onChange(int difference)
{
    if (difference < 0) {
        isSpentLifeUnshown_ = false;
    }
    countTo(livesToShow());
    followTarget();
}

void MobileUserInterfaceTimerObject::onTick(const TimerObjectEvent& event)
{
    if (event.object->name == UserInterfaceType::HEART) {
        hearts().amount < hearts().maxAmount ? showCountdown(event.object->current) : showFull();
    }
}

void MobileUserInterfaceTimerObject::onComplete(const TimerObjectEvent& event)
{
    if (event.object->name != UserInterfaceType::HEART) {
        return;
    }
    timerListener_.complete(event.object);

    TimedObject& lives = hearts();
    lives.incrementAmount();
    updateMax(livesToShow());
    if (lives.amount < lives.maxAmount) {
        startCountdown(NEXT_COUNTDOWN_DELAY_MILLIS);
    } else {
        showFull();
    }
}

int MobileUserInterfaceTimerObject::livesToShow() const
{
    return std::clamp(hearts().amount + (isSpentLifeUnshown_ ? 1 : 0), 0, hearts().maxAmount);
}

// Full lives have no period running. Below them the countdown is the lives clock's own: a countdown from before a
// refill would end with a life that the clock does not give, after a level has spent one and begun a fresh period.
void MobileUserInterfaceTimerObject::followTarget()
{
    if (target() >= hearts().maxAmount) {
        stopCountdown();
        showFull();
    } else {
        startCountdown(0);
    }
}

void MobileUserInterfaceTimerObject::startCountdown(int delayMillis, std::optional<int> seconds)
{
    stopCountdown();
    const Callback<> start{&countdownStart_, [seconds] {
                               const int rechargeTime = hearts().rechargeTime;
                               TimerController::getInstance().addTimer(UserInterfaceType::HEART, 0, rechargeTime,
                                                                       seconds.value_or(clockCountdown()));
                           }};
    if (delayMillis > 0) {
        setTimeout(delayMillis, start);
    } else {
        start();
    }
}

void MobileUserInterfaceTimerObject::stopCountdown()
{
    countdownStart_.dropCallbacks();
    TimerController::getInstance().destroyTimer(UserInterfaceType::HEART);
}

void MobileUserInterfaceTimerObject::showFull()
{
    showsFull_ = true;
    parts_.timer->setText(LanguageData::DATA ? LanguageData::localize(LanguageKey::MAX) : "Cheio");
    parts_.buttonEnable->setVisible(false);
    parts_.buttonDisable->setVisible(true);
}

void MobileUserInterfaceTimerObject::showCountdown(int seconds)
{
    showsFull_ = false;
    parts_.timer->setText(TimerUtil::getTextBySeconds(seconds));
    parts_.buttonEnable->setVisible(true);
    parts_.buttonDisable->setVisible(false);
}

} // namespace ormelin
