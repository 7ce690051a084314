/*
 * Collects the words on a board by walking every row and then every column for unbroken runs of
 * letters. A tile where two words cross is in both. The hats mode decides which tile of a cell the
 * scan sees.
 */
#include "ormelin/game/level/rules/BoardWord.h"

#include "ormelin/game/level/LevelModel.h"

namespace ormelin {

namespace {

void scanLine(const Board& board, BoardWord::Hats hats, Cell start, Cell step, std::vector<BoardWord>& words)
{
    BoardWord run;
    // Keeps a run only from two letters up, then empties it for reuse on the same line.
    const auto endRun = [&] {
        if (run.tiles.size() >= 2) {
            words.push_back(run);
        }
        run.text.clear();
        run.tiles.clear();
    };

    for (Cell cell = start; board.level().contains(cell); cell = cell + step) {
        PieceModel* tile = hats == BoardWord::Hats::lookThrough ? board.atIgnoringHats(cell) : board.at(cell);
        if (!tile || !tile->isLetter()) {
            // A gap or a tile that is no letter splits the line: C, A, T, gap, S gives "CAT" and
            // drops the lone S.
            endRun();
            continue;
        }
        // Changes the tile itself, and does so before its letter joins the text, so no word
        // contains USED_BLANK.
        if (tile->letter == PieceModel::USED_BLANK) {
            tile->letter = PieceModel::BLANK;
        }
        run.text += tile->letter;
        run.tiles.push_back(tile);
    }
    // A run that reaches the edge of the board has no gap after it to end it.
    endRun();
}

} // namespace

std::vector<BoardWord> BoardWord::findAll(const Board& board, Hats hats)
{
    std::vector<BoardWord> words;
    for (int y = 0; y < board.level().row; ++y) {
        scanLine(board, hats, {0, y}, {1, 0}, words);
    }
    for (int x = 0; x < board.level().col; ++x) {
        scanLine(board, hats, {x, 0}, {0, 1}, words);
    }
    return words;
}

std::vector<std::string> BoardWord::textsOf(const std::vector<BoardWord>& words)
{
    std::vector<std::string> texts;
    texts.reserve(words.size());
    for (const BoardWord& word : words) {
        texts.push_back(word.text);
    }
    return texts;
}

} // namespace ormelin
