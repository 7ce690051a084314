#include "ormelin/game/tutorial/level/MobileTutorialLevel005.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double ARROW_DELAY = 1;

} // namespace

void MobileTutorialLevel005::arrange(LevelView& view)
{
    TutorialController::getInstance().canReleasePiece = false;
    delayedCall(ARROW_DELAY, {&step_, [&view] { view.createArrow(true, true); }});
}

// The level view holds on to the arrow for as long as the step refuses tiles.
void MobileTutorialLevel005::clear()
{
    TutorialController::getInstance().canReleasePiece = true;
    if (const auto& view = LevelController::getInstance().view) {
        view->destroyArrow();
    }
}

} // namespace ormelin
