/*
 * Holds the result of the latest move check and the words accepted so far, all in static state.
 * checkWord() compares the board with aLastWords and fills in the rest; save() then turns that
 * result into the new aLastWords. save() does not look at wrongType, so it belongs after a check
 * that returned true.
 */
#include "ormelin/game/level/rules/LevelWordUtil.h"

#include "ormelin/game/level/rules/Move.h"

#include <algorithm>

namespace ormelin {

void LevelWordUtil::reset()
{
    words_.clear();
    usedPieceIds_.clear();
    aCurrentWords.clear();
    aLastWords.clear();
    lastWord.clear();
}

bool LevelWordUtil::checkWord(const Board& board, bool shouldSave)
{
    const Move move(board, aLastWords);
    shouldSave_ = shouldSave;
    words_ = BoardWord::textsOf(move.words());
    aCurrentWords = BoardWord::textsOf(move.newWords());
    usedPieceIds_.clear();
    for (const PieceModel* tile : move.usedTiles()) {
        usedPieceIds_.push_back(tile->id);
    }

    wrongType = move.findFault();
    // For other faults repeatedWord keeps its earlier value, so read it only when wrongType is
    // REPEATED.
    if (wrongType == LevelWrongWordType::REPEATED) {
        repeatedWord = move.findRepeatedWord().value_or("");
    }
    return wrongType.empty();
}

void LevelWordUtil::save()
{
    if (!shouldSave_) {
        return;
    }
    // Has to run before aLastWords is replaced. With "CAT" played and "CAT", "TO" on the board,
    // lastWord becomes "TO"; if nothing is new it stays as it was.
    const auto isNew = [](const std::string& word) { return std::ranges::find(aLastWords, word) == aLastWords.end(); };
    if (const auto first = std::ranges::find_if(words_, isNew); first != words_.end()) {
        lastWord = *first;
    }
    aLastWords = words_;
}

std::vector<std::string> LevelWordUtil::getWords(const Board& board)
{
    return BoardWord::textsOf(BoardWord::findAll(board, BoardWord::Hats::endWords));
}

bool LevelWordUtil::isPieceBeingUsed(const PieceModel& piece)
{
    // Compares ids, not addresses, so another model with the same id counts as used too.
    return std::ranges::find(usedPieceIds_, piece.id) != usedPieceIds_.end();
}

} // namespace ormelin
