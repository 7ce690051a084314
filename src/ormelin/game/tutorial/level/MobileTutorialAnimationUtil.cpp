/*
 * Slides a panel in and then keeps its mascot alive with a chain of timers that switch its frame.
 * The callbacks belong to the program and not to the panel, so nobody has to cancel them: each
 * looks the mascot up again, and the chain ends once it is gone or off the stage.
 */
#include "ormelin/game/tutorial/level/MobileTutorialAnimationUtil.h"

#include "ormelin/util/StageUtil.h"
#include "platform/core/Random.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr int GREETING_FRAME = 1;
constexpr int BLINK_FRAME = 2;

constexpr double SLIDE_SECONDS = 0.4;
constexpr double GREETING_DELAY = 0.6;
constexpr double FIRST_BLINK_DELAY = 5;
constexpr double BLINK_SECONDS = 0.1;
constexpr double SHORTEST_PAUSE = 1;
constexpr double PAUSE_SPREAD = 5;

// Weak, so that a pending timer does not keep a removed mascot in memory.
std::weak_ptr<gpu::MovieClip> latestMascot;

std::shared_ptr<gpu::MovieClip> shownMascot()
{
    const auto mascot = latestMascot.lock();
    return mascot && mascot->isOnStage() ? mascot : nullptr;
}

void showGreeting()
{
    if (const auto mascot = shownMascot()) {
        mascot->setCurrentFrame(GREETING_FRAME);
    }
}

void blink()
{
    if (const auto mascot = shownMascot()) {
        mascot->setCurrentFrame(BLINK_FRAME);
        delayedCall(BLINK_SECONDS, {programOwner(), showGreeting});
        // Counted from the start of this blink: a random value of 0.5 gives 1 + 0.5 * 5 = 3.5
        // seconds. The shortest pause exceeds the 0.1 seconds of a blink, so the greeting frame
        // returns in between.
        delayedCall(SHORTEST_PAUSE + Random::shared().real() * PAUSE_SPREAD, {programOwner(), blink});
    }
}

void greet()
{
    if (shownMascot()) {
        delayedCall(GREETING_DELAY, {programOwner(), showGreeting});
        delayedCall(FIRST_BLINK_DELAY, {programOwner(), blink});
    }
}

} // namespace

void MobileTutorialAnimationUtil::start(const SpritePtr& container, const std::shared_ptr<gpu::MovieClip>& mascot)
{
    latestMascot = mascot;
    // The tween starts at the right edge and ends where the container is now, so the caller must
    // have placed it already.
    Tween::from(programOwner(), container, SLIDE_SECONDS)
        .x(StageUtil::STAGE_WIDTH)
        .ease(ease::quintOut)
        .onComplete({programOwner(), greet});
}

} // namespace ormelin
