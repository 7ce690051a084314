/*
 * Lights up the tiles of an unfinished move once its words pass. check() clears the old effects,
 * tests the placement through LevelWordUtil, and then hands the new words to WordsController,
 * whose answer arrives in onWordsChecked(). Each step asks LevelController for the view afresh,
 * since it may be gone by then.
 */
#include "ormelin/game/level/rules/LevelRealTimeValidationUtil.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/word/WordsController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr double CHECK_DELAY = 0.1;

// The tiles put down in this move; none without a level view.
Pieces placedTiles()
{
    Pieces placed;
    if (const auto& view = LevelController::getInstance().view) {
        std::ranges::copy_if(view->vPiecesGrid, std::back_inserter(placed),
                             [](const PiecePtr& tile) { return tile->isGrid && tile->isPlaced(); });
    }
    return placed;
}

void onWordsChecked(bool areValid, const std::string& /*refusedWord*/)
{
    // Stands before the early return, so it also happens for refused words and when there is no
    // view.
    DataLoaderEvent::lower();
    const auto& view = LevelController::getInstance().view;
    if (!areValid || !view) {
        return;
    }
    for (const PiecePtr& tile : placedTiles()) {
        tile->addPlayableEffect();
    }
    // Only a player whose highest level is still 1 gets the arrow.
    if (UserDataController::profile().maxLevel() == 1) {
        view->createArrow();
    }
}

} // namespace

void LevelRealTimeValidationUtil::scheduleCheck()
{
    delayedCall(CHECK_DELAY, {programOwner(), &LevelRealTimeValidationUtil::check});
}

void LevelRealTimeValidationUtil::check()
{
    const auto& levels = LevelController::getInstance();
    if (!levels.view || WordsController::isLessonMove()) {
        return;
    }
    // Effects go before any test, so a move that fails one of them is left without highlight.
    removeEffects();
    // Passing false makes save() do nothing until a check with true has run. The results of the
    // last check are still replaced, and aCurrentWords is read from them below.
    if (!LevelWordUtil::checkWord(Board(*levels.currLevelModel, levels.view->vPiecesGrid), false)) {
        return;
    }
    const auto isUnchosenBlank = [](const PiecePtr& tile) { return tile->letter == PieceModel::BLANK; };
    // A placed blank that still reads BLANK has no letter yet, so its words cannot be looked up.
    if (std::ranges::none_of(placedTiles(), isUnchosenBlank)) {
        WordsController::getInstance().checkWords(LevelWordUtil::aCurrentWords, {programOwner(), &onWordsChecked});
    }
}

void LevelRealTimeValidationUtil::removeEffects()
{
    for (const PiecePtr& tile : placedTiles()) {
        tile->removePlayableEffect();
    }
}

} // namespace ormelin
