/*
 * Deals letters to the hand and the bonus stack. refill() draws the new letters first, so that the
 * illusions in the hand can be relettered with them in mind, and then builds the tiles. Each tile
 * joins view_.vPieces before the next is made, because the search for a slot and the limits on
 * specials read that list. Tiles of the first hand may wait invisible in vPiecesAnimate_ until
 * open() drops them in.
 */
#include "ormelin/game/level/play/HandDealer.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/MobileLevelData.h"
#include "ormelin/game/level/mechanics/LevelHatHelper.h"
#include "ormelin/game/level/piece/PieceCharUtil.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/play/Unlocks.h"
#include "ormelin/game/level/rules/LevelPieceUtil.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/media/SoundController.h"
#include "platform/core/Random.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr double DROP_INTERVAL = 0.1;
constexpr double RELETTER_DELAY = 0.1;
constexpr double BONUS_FLIGHT_TIME = 1;
constexpr double BONUS_SOUND_DELAY = 0.2;
// In slots, left of the first.
constexpr double BONUS_STACK_OFFSET = 1.475;

} // namespace

HandDealer::HandDealer(LevelView& view) : Owner(&view), view_(view) {}

void HandDealer::refill()
{
    for (const auto& tile : view_.vPiecesGrid) {
        if (tile->isIlusion) {
            reletter(tile, LevelPieceUtil::peekLetter());
        }
    }
    const std::string letters = drawLetters(LevelData::TOTAL_PIECES_HAND - static_cast<int>(view_.vPieces.size()));
    reletterHand(letters);

    for (int order = 0; const char letter : letters) {
        const int slot = findFreeSlot();
        const auto tile = view_.createTile(letter);
        tile->grid = tile->firstGrid = {slot, -1};
        tile->saveLocation(view_.slotPosition(slot), false, true);
        // Before createImage(), so the first image already shows the bomb or illusion, and before
        // the tile is listed, so the limits count only the others.
        makeSpecial(*tile);
        tile->createImage();
        reveal(tile, ++order);
        view_.vPieces.push_back(tile);
    }
}

// The level's own letters come first and random ones fill the rest: if 5 are wanted and getChars()
// gives 2, then 3 are drawn. A count of 0 or less draws none.
std::string HandDealer::drawLetters(int count) const
{
    std::string letters = view_.levelModel->getChars(std::max(0, count));
    const int missing = count - static_cast<int>(letters.size());
    if (missing > 0) {
        // The illusions are about to change, so a random share of them counts as vowels.
        const int vowels = PieceUtil::getTotalVowelsInVector(view_.vPieces, true) +
                           Random::shared().between(0, PieceUtil::getTotalIllusionsInVector(view_.vPieces));
        // While a change is free, the drawn letters are not marked as used and no joker is
        // accepted.
        const bool isPaid = !view_.isChangeFree;
        letters += LevelPieceUtil::getPieceValues(
            missing,
            {.currentVowels = vowels, .markAsUsed = isPaid, .acceptJoker = isPaid && Unlocks::has(Unlocks::BLANKS)});
    }
    return letters;
}

void HandDealer::reletterHand(std::string_view newLetters)
{
    // The illusions change only after a delay, so this running count is what lets each pick take
    // the vowels just given to earlier ones into account.
    int vowels = PieceUtil::getTotalVowelsInVector(view_.vPieces, true) +
                 static_cast<int>(std::ranges::count_if(newLetters, PieceCharUtil::isVogal));
    for (const auto& tile : view_.vPieces) {
        if (tile->isIlusion) {
            const char letter = LevelPieceUtil::peekLetter(vowels);
            vowels += PieceCharUtil::isVogal(letter) ? 1 : 0;
            reletter(tile, letter);
        }
    }
}

void HandDealer::reletter(const PiecePtr& tile, char letter)
{
    delayedCall(RELETTER_DELAY, {this, [tile, letter] {
                                     // Checked again because the tile may have stopped being an
                                     // illusion during the delay.
                                     if (tile->isIlusion) {
                                         tile->refreshIlusion(letter);
                                     }
                                 }});
}

int HandDealer::findFreeSlot() const
{
    int slot = 0;
    // Row -1 stands for the hand. With slots 0, 1 and 3 taken, the result is 2.
    while (PieceUtil::getPieceByGrid({slot, -1}, view_.vPieces)) {
        ++slot;
    }
    return slot;
}

void HandDealer::makeSpecial(PieceView& tile) const
{
    LevelModel& level = *view_.levelModel;
    const auto bombs = std::ranges::count_if(view_.vPieces, &PieceView::isBomb);
    // The illusion is tried first, and a bomb only if none is left or the hand is at its limit.
    // Each use takes one from the level's stock.
    if (level.currentIlusion > 0 && PieceUtil::getTotalIllusionsInVector(view_.vPieces) < level.maxIlusionHand) {
        --level.currentIlusion;
        tile.turnToIlusion();
    } else if (level.currentBomb > 0 && bombs < level.maxBombHand) {
        --level.currentBomb;
        tile.turnToBomb(level.bombTimer, level.isBombIlusion);
    }
}

void HandDealer::reveal(const PiecePtr& tile, int order)
{
    // The very first level has no goal pop-up to wait for.
    if (!Unlocks::has(Unlocks::FREE_PLAY) && view_.vPiecesGrid.size() <= 3) {
        return;
    }
    tile->piece->setAlpha(0);
    // Before open(), tiles of turn 0 are held back unless the player has changed tiles; all later
    // ones drop in at once, 0.1 s apart.
    if (view_.turn == 0 && !isChange && !isOpen_) {
        vPiecesAnimate_.push_back(tile);
    } else {
        tile->firstTween(order * DROP_INTERVAL);
    }
}

void HandDealer::open()
{
    isOpen_ = true;
    // The exchange empties the list, so a second open() would not drop the same tiles again.
    for (int order = 0; const auto& tile : std::exchange(vPiecesAnimate_, {})) {
        tile->firstTween(++order * DROP_INTERVAL);
    }
    const int boardTiles = view_.grid->doFirstAnimation();
    // Waits for the board's tiles to drop: with 5 of them, 1 + 6 * 0.1 = 1.6 s.
    delayedCall(1 + (boardTiles + 1) * DROP_INTERVAL, {this, [] { LevelHatHelper::verifyHats(); }});
}

void HandDealer::addBonusTile(Point root, std::optional<char> letter, bool isIlusion)
{
    if (!letter) {
        const auto drawn =
            LevelPieceUtil::getPieceValues(1, {.markAsUsed = false, .acceptJoker = Unlocks::has(Unlocks::BLANKS)});
        // The draw may come back empty, and the tile still needs a letter.
        letter = drawn.empty() ? LevelPieceUtil::peekLetter() : drawn.front();
    }
    const auto tile = view_.createTile(*letter);
    if (isIlusion) {
        tile->turnToIlusion();
    }
    tile->isExtra = true;
    tile->grid = tile->firstGrid = {};

    // The first tile is lifted by one PIECE_SCALE and every later one by three, so from the second
    // on they share one place.
    const double lift = (view_.vPiecesExtra.empty() ? 1 : 3) * MobileLevelData::PIECE_SCALE;
    tile->saveLocation(view_.slotPosition(0) - Point{BONUS_STACK_OFFSET * view_.slotPitch(), lift}, false, true);
    tile->createImage();
    // The tile already stands at its home, so these tweens bring it there from `root`.
    Tween::from(tile.get(), tile->piece, BONUS_FLIGHT_TIME).position(root).ease(ease::quintInOut);
    Tween::from(tile.get(), tile->piece, BONUS_FLIGHT_TIME).alpha(0).ease(ease::quintInOut);
    delayedCall(BONUS_SOUND_DELAY, {this, [] { SoundController::getInstance().playSoundFX("sRankingAnim"); }});
    view_.vPiecesExtra.push_back(tile);
}

} // namespace ormelin
