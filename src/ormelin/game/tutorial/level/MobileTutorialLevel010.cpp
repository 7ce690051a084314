/*
 * Lifts the action bar, the tiles and the board in every step shown, and then the level's data
 * display.
 */
#include "ormelin/game/tutorial/level/MobileTutorialLevel010.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"

namespace ormelin {

void MobileTutorialLevel010::arrange(LevelView& view)
{
    liftTable(view);
    LevelController::getInstance().data->setIndex();
}

} // namespace ormelin
