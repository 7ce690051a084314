#include "ormelin/game/tutorial/level/PlayLesson.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/game/tutorial/level/PointedButton.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Button.h"

namespace ormelin {

void PlayLesson::reset()
{
    // Skipping a step that was never shown would ask for a word that cannot be laid.
    if (!isStepShown()) {
        return;
    }
    MobileTutorialLevel::reset();
    const auto& view = LevelController::getInstance().view;
    if (view && TutorialController::getInstance().level) {
        lock();
        play_ =
            std::make_shared<PointedButton>(view->actions->playButton, view->actions->sprite, *GpuGlobal::CONTAINER);
    }
}

void PlayLesson::clear()
{
    DestroyUtil::destroy(play_);
}

} // namespace ormelin
