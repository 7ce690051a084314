/*
 * Lifts the action bar, tiles and board in step 1, counted from 0, and adds nothing elsewhere.
 */
#include "ormelin/game/tutorial/level/MobileTutorialLevel003.h"

namespace ormelin {

namespace {

constexpr int EXTRA_TILE_STEP = 1;

} // namespace

void MobileTutorialLevel003::arrange(LevelView& view)
{
    if (current == EXTRA_TILE_STEP) {
        liftTable(view);
    }
}

} // namespace ormelin
