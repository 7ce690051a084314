// What the running lesson asks for.

#include "drive/Session.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/LessonScript.h"
#include "ormelin/game/tutorial/TutorialController.h"

namespace drive {

using namespace ormelin;

namespace {

Value lesson(Session&)
{
    const auto& running = TutorialController::getInstance().level;
    // Outside a lesson the field has no value, rather than a step 0.
    if (!running) {
        return {};
    }
    // The script belongs to the level's number, while the running lesson only knows how far it has
    // come: at step 2 the word is that of the script's step 2.
    const LessonScript* script = LessonScript::find(LevelController::getInstance().currLevelModel->number);
    return Record{{"step", running->current}, {"word", script->step(running->current)->word()}};
}

const StateField LESSON{"lesson", lesson, StateField::Listing::unlisted};

} // namespace

} // namespace drive
