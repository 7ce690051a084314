/*
 * Decides whether the words of a move are valid and passes the verdict to a callback. The first
 * moves of a new player are checked against a fixed list and answered after a short delay; all
 * others are looked up in the word model and answered before checkWords() returns. The map screen
 * is disabled at the start and enabled again on both paths.
 */
#include "ormelin/game/word/WordsController.h"

#include "ormelin/data/Settings.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/word/WordsModel.h"
#include "ormelin/map/MobileMapScreen.h"
#include "platform/tween/Tween.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr int LESSON_MOVES = 2;

// Those of all languages.
constexpr std::string_view LESSON_WORDS[] = {"LAR", "OLA", "COR", "HOT", "THE", "CAT",
                                             "MAR", "AMO", "EIN", "TEE", "EAU", "SEL"};

} // namespace

void WordsController::checkWords(std::vector<std::string> words, const Answer& answer)
{
    MobileMapScreen::disable();
    if (isLessonMove()) {
        checkLessonWords(words, answer);
        return;
    }

    DataLoaderEvent::lower();
    MobileMapScreen::enable();
    const auto unknown = std::ranges::find_if_not(words, WordsModel::isWordAvailable);
    // An empty list has no unknown word and counts as valid here, unlike in a lesson move.
    // Otherwise the first unknown word is reported.
    if (unknown == words.end()) {
        answer(true, "");
    } else {
        // Set before the answer, so that whoever receives it can already read the reason.
        LevelWordUtil::wrongType = LevelWrongWordType::WORD;
        answer(false, *unknown);
    }
}

bool WordsController::isLessonMove()
{
    const auto& view = LevelController::getInstance().view;
    // Turns 0 and 1 qualify, and only while the highest level is at most 1.
    return UserDataController::profile().maxLevel() <= 1 && view && view->turn < LESSON_MOVES;
}

void WordsController::checkLessonWords(const std::vector<std::string>& words, const Answer& answer)
{
    // One lesson word among those laid is enough. An empty list has none and is refused with an
    // empty text.
    const bool isValid = std::ranges::find_first_of(words, LESSON_WORDS) != words.end();
    if (!isValid) {
        LevelWordUtil::wrongType = LevelWrongWordType::WORD;
    }
    delayedCall(Settings::TIME_STEP, answer.with(isValid, isValid || words.empty() ? "" : words.front()));
    // The same delay as the answer, so the map screen stays disabled until that is due.
    delayedCall(Settings::TIME_STEP, {this, &MobileMapScreen::enable});
}

} // namespace ormelin
