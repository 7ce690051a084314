/*
 * Gives the behaviours their shared defaults: execute() keeps the listener that callListeners()
 * reports to, so an override has to call it if it wants to report.
 */
#include "ormelin/game/power/behaviours/BasicPower.h"

#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double LESSON_STEP_DELAY = 1;

} // namespace

bool BasicPower::execute(IPowerExecuteListener* listener)
{
    listener_ = listener;
    return true;
}

void BasicPower::callListeners(const IPowerExecuteListener::Pieces& affected, const Value& data) const
{
    if (listener_) {
        listener_->onPowerUsed(powerName, affected, data);
    }
}

void BasicPower::endLessonStep()
{
    // The call is bound to the lesson, not to the power; without a lesson nothing is scheduled.
    if (const auto& lesson = TutorialController::getInstance().level) {
        delayedCall(LESSON_STEP_DELAY, {lesson.get(), &ITutorialLevel::reset});
    }
}

} // namespace ormelin
