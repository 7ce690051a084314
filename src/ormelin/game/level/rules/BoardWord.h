#pragma once

#include "ormelin/game/level/rules/Board.h"

#include <string>

namespace ormelin {

// A run of two or more letters in a row or a column.
struct BoardWord {
    enum class Hats { lookThrough, endWords };

    // The words of a board: rows from the top, then columns from the left. Each blank that it meets becomes BLANK.
    static std::vector<BoardWord> findAll(const Board& board, Hats hats);

    static std::vector<std::string> textsOf(const std::vector<BoardWord>& words);

    std::string text;
    std::vector<const PieceModel*> tiles;
};

} // namespace ormelin
