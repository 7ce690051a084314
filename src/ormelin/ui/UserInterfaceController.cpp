/*
 * Hands each call on to the top bar and keeps no state but the pointer to it.
 */
#include "ormelin/ui/UserInterfaceController.h"

#include "ormelin/ui/object/MobileUserInterfaceTimerObject.h"

namespace ormelin {

void UserInterfaceController::init()
{
    view = std::make_shared<MobileUserInterfaceView>();
}

void UserInterfaceController::initGame()
{
    if (view) {
        view->initGame();
    }
}

void UserInterfaceController::endGame()
{
    if (view) {
        view->endGame();
    }
}

void UserInterfaceController::show()
{
    if (view) {
        view->show();
    }
}

void UserInterfaceController::hide()
{
    if (view) {
        view->hide();
    }
}

void UserInterfaceController::refreshProfile()
{
    if (view) {
        view->refreshData();
        view->heartObject->refresh();
    }
}

// A loss is only noted, so the bar keeps its old number: with 4 lives and one spent, livesToShow()
// gives 3 + 1 = 4. A gain, or 0, clears the note and shows the true count at once.
void UserInterfaceController::noteUnshownLives(int difference)
{
    if (view) {
        view->heartObject->setSpentLifeUnshown(difference < 0);
        if (difference >= 0) {
            view->heartObject->refresh();
        }
    }
}

int UserInterfaceController::barHeight() const
{
    return view ? toInt(view->sprite->height()) : 0;
}

} // namespace ormelin
