/*
 * Raises the board above the overlay in step 2, counted from 0, and leaves the other steps as the
 * base classes show them.
 */
#include "ormelin/game/tutorial/level/MobileTutorialLevel001.h"

#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "platform/gpu/Sprite.h"

namespace ormelin {

namespace {

constexpr int FREE_MOVE_STEP = 2;

} // namespace

void MobileTutorialLevel001::arrange(LevelView& view)
{
    if (current == FREE_MOVE_STEP) {
        view.grid->mask->bringToFront();
    }
}

} // namespace ormelin
