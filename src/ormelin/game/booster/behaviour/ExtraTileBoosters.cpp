/*
 * Gives two boosters their effect by selecting a power twice on timers owned by the play, then
 * clearing the selection.
 */
#include "ormelin/game/booster/behaviour/ExtraTileBoosters.h"

#include "ormelin/game/power/PowerNames.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/power/PowersModel.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

struct Timing {
    double runs[2];
    double unselect;
};

// The two take turns where both are selected.
constexpr Timing JOKER_TIMING{{0.1, 0.2}, 2};
// With both boosters the selections come at 0.1, 0.15, 0.2 and 0.25 seconds, the trick first, and
// the clearing calls at 2 and 2.5.
constexpr Timing ILLUSION_TIMING{{0.15, 0.25}, 2.5};

void runPower(std::string_view name, const Timing& timing, const Owner* play)
{
    const auto powers = PowersController::getInstance().model;
    if (!powers) {
        return;
    }
    for (const double delay : timing.runs) {
        // The name is captured as a view, so its text must outlive the delay.
        delayedCall(delay, {play, [powers, name] { powers->selectPower(name); }});
    }
    delayedCall(timing.unselect, {play, [powers] { powers->unselectPower(); }});
}

} // namespace

void ExtraJokerBooster::execute(const BoosterTarget& target)
{
    runPower(PowerNames::TRICK, JOKER_TIMING, target.play);
}

void ExtraIlusionBooster::execute(const BoosterTarget& target)
{
    runPower(PowerNames::ILUSION, ILLUSION_TIMING, target.play);
}

} // namespace ormelin
