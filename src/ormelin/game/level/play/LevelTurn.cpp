/*
 * Carries a turn from the press of Play or Change to a board ready for the next move. Play passes
 * the first lesson's check and then sendWord, whose answer arrives in onWordsChecked; Change
 * empties the hand; both end in nextTurn. The words under judgement and the last word live in
 * static members of LevelWordUtil, which the later steps read. Effects with a delay run after
 * nextTurn has returned, so checkBox and doRainPieces look at the level as it is by then.
 */
#include "ormelin/game/level/play/LevelTurn.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/mechanics/LevelHatHelper.h"
#include "ormelin/game/level/mechanics/LevelNinjaUtil.h"
#include "ormelin/game/level/mechanics/LevelRainHelper.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/play/HandDealer.h"
#include "ormelin/game/level/play/HintArrow.h"
#include "ormelin/game/level/play/TileDrop.h"
#include "ormelin/game/level/play/Unlocks.h"
#include "ormelin/game/level/rules/LevelRealTimeValidationUtil.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/game/level/view/MobileLevelCompliment.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "ormelin/game/level/window/LevelWrongWordView.h"
#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/game/word/WordsController.h"
#include "ormelin/game/word/WordsMetricController.h"
#include "ormelin/game/word/day/WordDayController.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/google/AchievementsController.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/share/ShareController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "velloqengine/utils/NumberUtil.h"

#include <algorithm>

namespace ormelin {

namespace {

// What follows a move, in seconds after it.
constexpr double BOX_DELAY = 0.1;
constexpr double RAIN_DELAY = 0.1;
constexpr double LESSON_DELAY = 0.1;
constexpr double BOMB_DELAY = 0.2;
constexpr double OWLS_DELAY = 0.5;
constexpr double POUCH_DELAY = 1;
constexpr double BONUS_INTERVAL = 0.1;

// Every tile of a move beyond these earns a bonus tile.
constexpr int PLAIN_MOVE_TILES = 3;
constexpr int FIRST_ID_WITH_BONUS = 3;
constexpr int STORY_TILES = 5;
constexpr int FUNNEL_WORDS = 3;
constexpr int CHANGE_LESSON = 5;

void playSound(std::string_view name)
{
    SoundController::getInstance().playSoundFX(name);
}

void refuse(std::string_view word = "")
{
    playSound("sWordError");
    LevelWrongWordView::create(LevelWordUtil::wrongType, word);
}

} // namespace

LevelTurn::LevelTurn(LevelView& view) : Owner(&view), view_(view) {}

void LevelTurn::play()
{
    // Comes before the early return, so even a press with no tiles laid clears what change() has
    // set.
    view_.dealer_->isChange = false;
    if (view_.openMoveSize() <= 0) {
        return;
    }
    view_.arrow_->cancelTimer();
    view_.destroyArrow();

    auto& lessons = TutorialController::getInstance();
    // Below level 2 the lesson insists on its own word. The turn counts the words accepted so far,
    // so once two have been accepted the next word that passes ends the lesson before it is sent.
    if (!Unlocks::has(Unlocks::FREE_PLAY) && lessons.level) {
        if (!satisfiesFirstLesson()) {
            return;
        }
        if (view_.turn > 1) {
            lessons.reset();
            lessons.destroy();
        }
    }
    sendWord();
}

// The lesson has already moved on from the step that asked for the word.
bool LevelTurn::satisfiesFirstLesson() const
{
    ITutorialLevel& lesson = *TutorialController::getInstance().level;
    // The step goes back only for the length of checkWord and must be restored on every way out,
    // or the lesson would ask again for something already done. The method is const, yet it
    // changes the shared lesson for that moment.
    --lesson.current;
    const bool isAskedFor = lesson.checkWord(view_.boardWords());
    ++lesson.current;
    return isAskedFor;
}

void LevelTurn::sendWord()
{
    // Judging has two stages: checkWord looks at the board at once, and only what it accepts goes
    // on to WordsController. The turn stays open until onWordsChecked is called.
    if (LevelWordUtil::checkWord(Board(*view_.levelModel, view_.vPiecesGrid))) {
        WordsController::getInstance().checkWords(LevelWordUtil::aCurrentWords, {this, &LevelTurn::onWordsChecked});
    } else {
        refuse();
    }
}

void LevelTurn::onWordsChecked(bool areValid, const std::string& refusedWord)
{
    if (areValid) {
        nextTurn(Kind::word);
    } else {
        // The tiles stay where they lie and nextTurn is not reached, so no move is spent and the
        // turn count stands.
        refuse(refusedWord);
        track("WrongWord");
    }
}

void LevelTurn::change()
{
    // The open move goes back before the hand is emptied, because returnPieceToHand sorts its
    // tiles into the slots of a hand that must still be whole.
    view_.drop_->takeBackMove();
    LevelRealTimeValidationUtil::removeEffects();
    view_.dealer_->isChange = true;
    view_.arrow_->cancelTimer();
    view_.destroyArrow();

    // Walks a copy, since the loop erases from vPieces itself. A tile with isIlusion set stays in
    // the hand.
    for (const auto& tile : Pieces(view_.vPieces)) {
        if (!tile->isIlusion) {
            tile->isChange = true;
            std::erase(view_.vPieces, tile);
            tile->destroy();
        }
    }
    auto& lessons = TutorialController::getInstance();
    if (view_.levelModel->number == CHANGE_LESSON && lessons.level) {
        lessons.reset();
    }
    track("ChangePieces");
    nextTurn(Kind::change);
}

void LevelTurn::nextTurn(Kind kind)
{
    // Counted before lastPiecesGridLenght moves up below; after that the move is closed, and the
    // awards would find no tiles to count.
    const int tiles = view_.openMoveSize();
    if (kind == Kind::word) {
        acceptWord(tiles);
    }
    if (view_.frog) {
        delayedCall(OWLS_DELAY, {this, [this] { view_.frog->refreshFrogs(); }});
    }
    if (!view_.isChangeFree) {
        reportWords(kind);
    }
    delayedCall(LESSON_DELAY, {this, [] { TutorialController::getInstance().nextTurn(); }});

    // Must come before settleTiles, which counts bombs down on the board and in the hand: a played
    // bomb still listed in both would tick twice in one turn.
    const PiecePtr root = unlistPlayedTiles();
    if (kind == Kind::word) {
        WordDayController::getInstance().checkWord(LevelWordUtil::lastWord);
        settleTiles();
        LevelRealTimeValidationUtil::removeEffects();
    }
    awardBonusTiles(tiles, root);
    if (tiles >= STORY_TILES && toInt(view_.levelModel->id) >= FIRST_ID_WITH_BONUS) {
        const std::string& word = LevelWordUtil::lastWord;
        ShareController::getInstance().autoShareWord(static_cast<int>(word.size()), word);
    }
    LevelNinjaUtil::move(view_.vPiecesGrid, *view_.levelModel);
    view_.createPieces();
    if (tiles >= MobileLevelCompliment::FEWEST_TILES) {
        MobileLevelCompliment::create({StageUtil::STAGE_WIDTH / 2.0, StageUtil::STAGE_HEIGHT / 2.0}, tiles);
    }

    // Closes the move: what lies before this index is settled, and tiles laid from here on form
    // the next open move.
    view_.lastPiecesGridLenght = static_cast<int>(view_.vPiecesGrid.size());
    view_.updateActions();
    view_.validateZoom();
    if (kind == Kind::word) {
        AchievementsController::getInstance().addPlays(1);
    }
}

void LevelTurn::acceptWord(int tiles)
{
    // Five to seven tiles give the second sound, eight or more the third.
    playSound(tiles >= 8 ? "sWordCorrect3" : tiles >= 5 ? "sWordCorrect2" : "sWordCorrect");
    LevelWordUtil::save();
    WordsMetricController::getInstance().addWord(LevelWordUtil::lastWord);
    // Raised before trackTurn and the rain test, so both count this word. TileDrop reads the same
    // number to decide when a lesson lets go.
    const int turn = ++view_.turn;

    track("CorrectWord");
    if (Unlocks::highestLevel() == 1 && turn <= FUNNEL_WORDS) {
        AppsFlyerController::getInstance().trackEvent("LEVEL_001_WORD_CORRECT_00" + std::to_string(turn), "", true);
    }
    view_.trackTurn();

    const LevelModel& level = *view_.levelModel;
    // With a rainTurn of 3 it rains on turns 3, 6 and 9. Asking for a positive rainTurn also keeps
    // the remainder from dividing by zero. The delay lets nextTurn close the move first, as
    // doRainPieces inserts at lastPiecesGridLenght.
    if (level.rainPieces > 0 && level.rainTurn > 0 && turn % level.rainTurn == 0) {
        delayedCall(RAIN_DELAY, {this, &LevelTurn::doRainPieces});
    }
    advancePouch();
}

void LevelTurn::doRainPieces()
{
    // The level may have ended while the rain was waiting.
    if (LevelController::getInstance().isLevelEnded) {
        return;
    }
    Pieces& board = view_.vPiecesGrid;
    // The new tiles are taken to be at the end of the list and are moved in front of the open
    // move: 10 settled, 2 open and 3 rained become 10, 3, 2, and the boundary goes from 10 to 13.
    // Otherwise the rain would count as part of the player's move.
    const int added = LevelRainHelper::doRainPieces(view_.levelModel->rainPieces, board, *view_.levelModel);
    // The open move, should one have begun, stays at the end of the list.
    std::rotate(board.begin() + view_.lastPiecesGridLenght, board.end() - added, board.end());
    view_.lastPiecesGridLenght += added;
}

void LevelTurn::advancePouch()
{
    // A spent pouch is kept for one more second. Another may have taken its place by then, so it
    // is let go only if it is still the one captured here.
    if (view_.bag && !view_.bag->nexTurn()) {
        delayedCall(POUCH_DELAY, {this, [this, spent = view_.bag] {
                                      if (view_.bag == spent) {
                                          view_.bag = nullptr;
                                      }
                                  }});
    }
}

// However many words are reported, the controller spends one move.
void LevelTurn::reportWords(Kind kind) const
{
    auto& levels = LevelController::getInstance();
    levels.notifyMoveStart();
    if (kind == Kind::change) {
        levels.notifyWordMatch("");
    } else if (LevelWordUtil::aCurrentWords.empty()) {
        levels.notifyWordMatch(LevelWordUtil::lastWord);
    } else {
        // Loops over a copy, so that a call which changes the shared list does not disturb the
        // loop.
        for (const auto& word : std::vector(LevelWordUtil::aCurrentWords)) {
            levels.notifyWordMatch(word);
        }
    }
}

// Gives the last of them, from which the bonus tiles spring.
PiecePtr LevelTurn::unlistPlayedTiles()
{
    PiecePtr root;
    // Does two jobs: it says whether a tile is to be erased, and it notes that tile in root. The
    // hand is searched first, then the extra tiles, then the pouch, so a played pouch tile wins
    // over the others. With no match root stays null.
    const auto isPlayed = [&](const PiecePtr& tile) {
        const bool isOnBoard = std::ranges::count(view_.vPiecesGrid, tile) > 0;
        root = isOnBoard ? tile : root;
        return isOnBoard;
    };
    std::erase_if(view_.vPieces, isPlayed);
    std::erase_if(view_.vPiecesExtra, isPlayed);
    if (view_.bag) {
        // Only looks for root; the pouch's own list is left as it is.
        std::ranges::for_each(view_.bag->vPieces, isPlayed);
    }
    return root;
}

void LevelTurn::settleTiles()
{
    // Whether the tile is a bomb is settled now, before it can turn to gold, while the tick itself
    // follows later. The callback holds the tile, so it outlives any removal from the lists.
    const auto countDown = [this](const PiecePtr& tile) {
        if (tile->isBomb()) {
            delayedCall(BOMB_DELAY, {this, [tile] { tile->checkBomb(); }});
        }
    };
    for (const auto& tile : Pieces(view_.vPiecesGrid)) {
        if (tile->isGold || tile->isBox) {
            continue;
        }
        countDown(tile);
        if (LevelWordUtil::isPieceBeingUsed(*tile)) {
            tile->turnToGold();
            tile->removeEvents();
            const Cell cell = tile->grid;
            // Each tile that turns to gold sends a check to its occupied neighbours, so a box
            // touching two of them is checked twice.
            for (const Cell beside : {cell.right(), cell.left(), cell.below(), cell.above()}) {
                if (PieceUtil::getPieceByGrid(beside, view_.vPiecesGrid)) {
                    delayedCall(BOX_DELAY, {this, [this, beside] { checkBox(beside); }});
                }
            }
        }
    }
    std::ranges::for_each(view_.vPieces, countDown);
}

void LevelTurn::checkBox(Cell cell)
{
    const auto tile = PieceUtil::getPieceByGrid(cell, view_.vPiecesGrid, true);
    // The tile is looked up again because the cell may have changed during the delay. A box leaves
    // the board only when unbox() returns true.
    if (tile && tile->isBox && tile->unbox()) {
        view_.removeFromBoard(tile);
        LevelHatHelper::verifyHats();
    }
}

void LevelTurn::awardBonusTiles(int tiles, const PiecePtr& root)
{
    if (!root || toInt(view_.levelModel->id) < FIRST_ID_WITH_BONUS) {
        return;
    }
    // Read once, since root may have moved by the time the later tiles spring from it. Six tiles
    // earn three, after 0, 0.1 and 0.2 seconds; with three or fewer the loop does not run.
    const Point origin = root->piece->localToGlobal({});
    for (int bonus = 0; bonus < tiles - PLAIN_MOVE_TILES; ++bonus) {
        delayedCall(bonus * BONUS_INTERVAL, {this, [this, origin] { view_.addExtraPiece(origin); }});
    }
}

void LevelTurn::track(std::string_view event) const
{
    const std::string level = NumberUtil::getTextByNumber(view_.levelModel->number, 100);
    GameAnalyticsController::getInstance().trackDesignEvent("Gameplay:Level_" + level + ":" + std::string(event));
}

} // namespace ormelin
