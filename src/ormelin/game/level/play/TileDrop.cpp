/*
 * Follows a tile from drag to release. While it moves, onPieceMove keeps the board's selected cell
 * up to date; on release findDropCell reads that selection, and either movePieceToGrid lays the
 * tile there or returnPieceToHand takes it off the board. The selection must therefore last until
 * the release is decided, and is cleared at its end. Hand tiles laid on the board stay listed in
 * the hand as well, until LevelTurn closes the turn.
 */
#include "ormelin/game/level/play/TileDrop.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/play/HandOrder.h"
#include "ormelin/game/level/play/HintArrow.h"
#include "ormelin/game/level/play/Unlocks.h"
#include "ormelin/game/level/rules/LevelRealTimeValidationUtil.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "ormelin/game/level/window/PieceJokerSelectView.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/game/tutorial/TutorialHelper.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Stage.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr double SLIDE_TIME = 0.6;
constexpr double HELP_CHECK_DELAY = 0.1;
constexpr int64_t HELP_MILLIS = 2500;
constexpr int64_t LESSON_HELP_MILLIS = 500;
constexpr int LETTER_SOUNDS = 8;
// Its lesson is not told of tiles that come back.
constexpr int BLANK_LESSON = 4;

Point fingerPosition()
{
    return vec::Stage::instance()->pointerPosition();
}

// Both keep the tile's place on the screen.
void liftOffBoard(PieceView& tile)
{
    // Measured before the parent changes. The screen position is then set unconverted, which
    // counts on the first parent sharing the stage's coordinates.
    const Point place = tile.piece->localToGlobal({});
    if (tile.refreshToFirstParent()) {
        tile.piece->setPosition(place);
    }
}

void layOnBoard(PieceView& tile, const SpritePtr& board)
{
    const Point place = tile.piece->localToGlobal({});
    tile.refreshMobileParent(board);
    // The board can be scaled and shifted, so the screen position is converted into its own
    // coordinates.
    tile.piece->setPosition(board->globalToLocal(place));
}

std::string_view helpWord()
{
    return LanguageData::LANGUAGE == "pt" ? "DICA" : LanguageData::LANGUAGE == "es" ? "PERO" : "HINT";
}

} // namespace

TileDrop::TileDrop(LevelView& view) : Owner(&view), view_(view) {}

void TileDrop::onPieceMove()
{
    const PiecePtr tile = view_.pieceMove;
    if (!tile) {
        return;
    }
    liftOffBoard(*tile);
    MobileLevelGridView& grid = *view_.grid;
    const Point finger = fingerPosition();
    const Cell cell = PieceUtil::validatePieceSnapOnGrid(PieceUtil::getPieceLocationInGrid(grid, finger), *tile, grid,
                                                         finger, view_.vPiecesGrid);
    if (!isOverTray(*tile, finger) && canSelect(cell)) {
        grid.refreshSelect(cell);
    } else {
        grid.destroySelect();
        tile->grid = tile->firstGrid;
    }
}

// A zoomed board goes on beneath the hand and the pouch. A tile that is held over them is not meant for its cells.
bool TileDrop::isOverTray(const PieceView& tile, Point finger) const
{
    return finger.y >= view_.actions->sprite->y() ||
           (tile.isBag && view_.bag && view_.bag->sprite->globalBounds().contains(finger));
}

bool TileDrop::canSelect(Cell cell) const
{
    // A tile that did not start on the grid does not rule its cell out here; findDropCell later
    // turns down a cell that holds another tile.
    const auto occupant = PieceUtil::getPieceByGrid(cell, view_.vPiecesGrid);
    return view_.levelModel->contains(cell) && !(occupant && occupant->isStartedOnGrid) &&
           (!view_.frog || view_.frog->isValidPosition(cell, true));
}

void TileDrop::onPieceReleased(const PiecePtr& tile)
{
    view_.resetTimer();
    if (const auto cell = findDropCell(tile)) {
        movePieceToGrid(tile, *cell);
    } else {
        // During a lesson the tile returns to the slot it came from; otherwise the finger chooses
        // the slot.
        returnPieceToHand(tile, TutorialController::getInstance().level ? tile->firstGrid.x : slotUnderFinger());
    }
    view_.updateActions();
    view_.validateZoom(tile);
    view_.grid->destroySelect();
}

std::optional<Cell> TileDrop::findDropCell(const PiecePtr& tile) const
{
    if (!view_.grid->select || !TutorialController::getInstance().canReleasePiece || isBelowBoard(*tile)) {
        return {};
    }
    Cell cell = view_.grid->selectGrid;
    if (isPlacementForced()) {
        // The lesson may answer with a different cell from the one aimed at, so the occupancy test
        // below has to use its answer. No answer refuses the drop.
        const auto forced = TutorialHelper::findCell(view_.levelModel->number, view_.turn, tile->letter, cell);
        if (!forced) {
            return {};
        }
        cell = *forced;
    }
    // Leaves the tile itself out, so one already on the board can be dropped on its own cell
    // again.
    const auto isInTheWay = [&](const PiecePtr& other) { return other != tile && other->grid == cell; };
    if (std::ranges::any_of(view_.vPiecesGrid, isInTheWay)) {
        return {};
    }
    return cell;
}

// Whether a lesson dictates where the letters go. A level that is too old to show its lesson is played freely.
bool TileDrop::isPlacementForced() const
{
    // A highest level of 1 is forced and 2 is free. From 3 on, only the first turn of a tutorial
    // level can be forced: at 3 or 4 that is enough, from 5 a lesson must be running too.
    const int highest = Unlocks::highestLevel();
    if (highest <= Unlocks::FREE_PLAY) {
        return highest < Unlocks::FREE_PLAY;
    }
    // A player who can change the hand may no longer hold the letters once the lesson is over.
    const bool hasLetters = TutorialController::getInstance().level || !Unlocks::has(Unlocks::CHANGE);
    return hasLetters && view_.turn == 0 && UserDataController::profile().isTutorial(view_.levelModel->number);
}

bool TileDrop::isBelowBoard(const PieceView& tile) const
{
    const double top = tile.piece->localToGlobal({}).y;
    // A zoomed board can reach down behind the buttons, so its lower edge alone would not do.
    return top >= view_.grid->sprite->globalBounds().bottom() || top >= view_.actions->sprite->y();
}

void TileDrop::movePieceToGrid(const PiecePtr& tile, Cell cell)
{
    // Asks only when the joker is new to the board, so shifting it between cells keeps its letter;
    // the test must run before the tile is listed below. The tile is laid without waiting for the
    // answer.
    if (tile->isJoker && std::ranges::count(view_.vPiecesGrid, tile) == 0) {
        PieceJokerSelectView::create(tile, {this, &TileDrop::onJokerSelected});
    }
    tile->grid = cell;
    delayedCall(HELP_CHECK_DELAY, {this, &TileDrop::checkHelp});
    LevelRealTimeValidationUtil::scheduleCheck();
    trackFirstTiles();

    const MobileLevelGridView& grid = *view_.grid;
    // First gives the tile the size that looks unchanged inside the scaled board: a face 40 wide
    // on a board at scale 0.5 needs 80. Without this it would jump in size when layOnBoard changes
    // its parent.
    tile->refreshSize(static_cast<int>(tile->faceBounds().width / grid.sprite->scaleX()), false);
    tile->refreshSize(LevelData::SCALE_GRID, true, true);
    tile->isGrid = true;
    layOnBoard(*tile, grid.sprite);
    Tween::to(tile.get(), tile->piece, SLIDE_TIME).position(grid.positionOf(cell)).ease(ease::quintOut);
    PieceUtil::addPieceToVector(view_.vPiecesGrid, tile);

    // Follows addPieceToVector, so that the words handed to the lesson can include the new tile.
    tellLesson();
    endOutgrownLesson();
    // The first open tile plays sLetter1, the eighth and any later one sLetter8.
    SoundController::getInstance().playSoundFX("sLetter" +
                                               std::to_string(std::clamp(view_.openMoveSize(), 1, LETTER_SOUNDS)));
}

void TileDrop::onJokerSelected(char letter, const PiecePtr& tile)
{
    // Choosing the blank counts as a second release. The first one cleared the selection at its
    // end, so with no cell selected the tile goes back to the hand.
    if (letter == PieceModel::BLANK) {
        onPieceReleased(tile);
        return;
    }
    tile->letter = letter;
    // The lesson was told when the joker was laid, before this letter was known, so it has to be
    // told again.
    tellLesson();
    tile->createImage();
}

void TileDrop::trackFirstTiles() const
{
    if (Unlocks::highestLevel() == 1 && view_.turn == 0) {
        // Runs before the new tile is listed, hence the one added. An empty list gives 1, one tile
        // gives 2, and two or more give 3.
        const size_t ordinal = std::min<size_t>(view_.vPiecesGrid.size() + 1, 3);
        AppsFlyerController::getInstance().trackEvent("LEVEL_001_PLACE_LETTER_00" + std::to_string(ordinal), "", true);
    }
}

// These lessons end on a message that stays until the player goes on alone.
void TileDrop::endOutgrownLesson() const
{
    auto& lessons = TutorialController::getInstance();
    const int number = view_.levelModel->number;
    // Level 1 lets go after two accepted words, level 3 after one, and level 10 as soon as a tile
    // is laid.
    if (lessons.level && ((number == 1 && view_.turn > 1) || (number == 3 && view_.turn > 0) || number == 10)) {
        lessons.reset();
        lessons.destroy();
    }
}

void TileDrop::tellLesson() const
{
    auto& lessons = TutorialController::getInstance();
    if (lessons.hasTutorial(view_.levelModel->number)) {
        lessons.pieceReleased(view_.boardWords());
    }
}

// Reminds a beginner of Play once a word may be lying on the board.
void TileDrop::checkHelp()
{
    // True for highest levels 2 to 4.
    const bool isBeginner = Unlocks::has(Unlocks::FREE_PLAY) && !Unlocks::has(Unlocks::CHANGE);
    if (!isBeginner || view_.openMoveSize() < 2) {
        return;
    }
    if (!TutorialController::getInstance().level) {
        view_.arrow_->showAfter(HELP_MILLIS);
    } else if (Unlocks::highestLevel() == Unlocks::FREE_PLAY) {
        // At highest level 2 a running lesson holds the arrow back until its word comes first on
        // the board. Until then the check repeats every 0.1 seconds, and it stops when fewer than
        // two tiles are open.
        const auto words = view_.boardWords();
        if (!words.empty() && words.front() == helpWord()) {
            view_.arrow_->showAfter(LESSON_HELP_MILLIS);
        } else {
            delayedCall(HELP_CHECK_DELAY, {this, &TileDrop::checkHelp});
        }
    }
}

void TileDrop::takeBackMove()
{
    for (const auto& tile : view_.openMove()) {
        returnPieceToHand(tile, tile->firstGrid.x);
    }
}

void TileDrop::returnPieceToHand(const PiecePtr& tile, int slot)
{
    tile->setGrid(false);
    LevelRealTimeValidationUtil::scheduleCheck();
    tile->resetJoker();
    liftOffBoard(*tile);
    view_.removeFromBoard(tile);

    // An orphan is destroyed, and extra and pouch tiles go to their own first location. Only the
    // remaining tiles take a slot in the hand, and only for them is the lesson told.
    if (tile->isOrphan) {
        tile->destroy();
    } else if (tile->isExtra || tile->isBag) {
        tile->returnToFirstLocation();
    } else {
        putInSlot(tile, std::clamp(slot, 0, LevelData::TOTAL_PIECES_HAND - 1));
        if (view_.levelModel->number != BLANK_LESSON) {
            tellLesson();
        }
    }
}

int TileDrop::slotUnderFinger() const
{
    // With a start of 20 and a pitch of 50, a finger at 135 gives 2.3, so slot 2. A finger beside
    // the hand gives a number out of range, which returnPieceToHand clamps.
    return static_cast<int>((fingerPosition().x - LevelView::PIECE_START_X) / view_.slotPitch());
}

void TileDrop::putInSlot(const PiecePtr& tile, int slot)
{
    const Pieces& hand = view_.vPieces;
    std::vector<int> slots(LevelData::TOTAL_PIECES_HAND, HandOrder::EMPTY);
    for (int index = 0; index < std::ssize(hand); ++index) {
        const Cell place = hand[index]->grid;
        // A row of -1 marks a place in the hand. Tiles of the open move are still in vPieces but
        // carry a board cell, so they are passed over.
        if (place.y == -1 && place.x >= 0 && place.x < std::ssize(slots)) {
            slots[place.x] = index;
        }
    }
    HandOrder::makeRoom(slots, slot);

    const auto slide = [this](PieceView& moved, int to) {
        // The home cell changes along with the current one, so a later return leads to the new
        // slot.
        moved.grid = moved.firstGrid = {to, -1};
        moved.firstLocation = view_.slotPosition(to);
        moved.returnToFirstLocation();
    };
    for (int to = 0; to < std::ssize(slots); ++to) {
        if (slots[to] != HandOrder::EMPTY && hand[slots[to]]->grid.x != to) {
            slide(*hand[slots[to]], to);
        }
    }
    // Comes last, so the tile ends in the chosen slot even if the loop has moved it.
    slide(*tile, slot);
}

} // namespace ormelin
