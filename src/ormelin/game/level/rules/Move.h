#pragma once

#include "ormelin/game/level/rules/BoardWord.h"

#include <optional>

namespace ormelin {

// The move that stands on a board, judged by the placement rules. It changes no record, so any board can be tried.
class Move {
public:
    // No word has been played before the first move.
    Move(const Board& board, const std::vector<std::string>& playedWords);

    // The LevelWrongWordType of the first rule that the move breaks; empty when it breaks none.
    std::string_view findFault() const;

    // The first new word that has been played before.
    std::optional<std::string> findRepeatedWord() const;

    const std::vector<BoardWord>& words() const { return words_; }

    // All words but the played ones whose tiles are all gold.
    const std::vector<BoardWord>& newWords() const { return newWords_; }

    // The tiles of the new words; one at a crossing is listed twice.
    const std::vector<const PieceModel*>& usedTiles() const { return usedTiles_; }

private:
    bool wasPlayed(const BoardWord& word) const;
    std::string_view codeUnder(const PieceModel* tile) const;
    bool hasTileOnGap() const;
    bool hasLooseTile() const;
    bool isInOneLine() const;
    bool coversStart() const;
    bool isConnected() const;

    const Board& board_;
    const std::vector<std::string>& playedWords_;
    std::vector<BoardWord> words_;
    std::vector<BoardWord> newWords_;
    std::vector<const PieceModel*> usedTiles_;
};

} // namespace ormelin
