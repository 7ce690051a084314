/*
 * Judges a move from lists that are made once, when it is constructed. The constructor finds the
 * words on the board and keeps the new ones with their tiles. The checks read those lists beside
 * the board itself, and findFault() runs them in a fixed order, so a move that breaks several
 * rules gets the name of the first. The board and the played words are held by reference and must
 * outlive the Move, and the lists do not follow a board that changes later.
 */
#include "ormelin/game/level/rules/Move.h"

#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/rules/LevelWrongWordType.h"

#include <algorithm>

namespace ormelin {

using std::ranges::any_of;

Move::Move(const Board& board, const std::vector<std::string>& playedWords)
    : board_(board), playedWords_(playedWords), words_(BoardWord::findAll(board, BoardWord::Hats::lookThrough))
{
    for (const BoardWord& word : words_) {
        // A played word counts as new again while one of its tiles is not gold. That lets
        // findRepeatedWord() catch a word that is laid a second time.
        if (!wasPlayed(word) || !std::ranges::all_of(word.tiles, &PieceModel::isGold)) {
            newWords_.push_back(word);
            usedTiles_.insert(usedTiles_.end(), word.tiles.begin(), word.tiles.end());
        }
    }
}

std::string_view Move::findFault() const
{
    if (hasTileOnGap() || hasLooseTile()) {
        return LevelWrongWordType::COMBINE;
    }
    if (!isInOneLine()) {
        return LevelWrongWordType::MULTIPLE;
    }
    // No word can be repeated or crossed yet, so the first move is asked for a word and a start
    // cell instead.
    if (playedWords_.empty()) {
        if (newWords_.empty()) {
            return LevelWrongWordType::SIZE;
        }
        return coversStart() ? "" : LevelWrongWordType::FIRST;
    }
    if (findRepeatedWord()) {
        return LevelWrongWordType::REPEATED;
    }
    return isConnected() ? "" : LevelWrongWordType::COMBINE;
}

std::optional<std::string> Move::findRepeatedWord() const
{
    const auto found = std::ranges::find_if(newWords_, [this](const BoardWord& word) { return wasPlayed(word); });
    return found == newWords_.end() ? std::nullopt : std::optional(found->text);
}

bool Move::wasPlayed(const BoardWord& word) const
{
    return std::ranges::find(playedWords_, word.text) != playedWords_.end();
}

std::string_view Move::codeUnder(const PieceModel* tile) const
{
    return board_.level().codeAt(tile->grid);
}

bool Move::hasTileOnGap() const
{
    return any_of(usedTiles_, [this](const PieceModel* tile) { return codeUnder(tile) == CellCode::GAP; });
}

bool Move::hasLooseTile() const
{
    return any_of(board_.tiles(), [this](const PieceModel* tile) {
        return tile->isPlaced() && std::ranges::find(usedTiles_, tile) == usedTiles_.end();
    });
}

// A hat or a hole bridges the line as a letter does; a box breaks it.
bool Move::isInOneLine() const
{
    std::vector<Cell> placed;
    for (const PieceModel* tile : board_.tiles()) {
        if (tile->isPlaced()) {
            placed.push_back(tile->grid);
        }
    }
    // A single tile is a line by itself. With none placed, the answer is only whether the board
    // has tiles.
    if (placed.size() < 2) {
        return !board_.tiles().empty();
    }

    const bool isRow = std::ranges::all_of(placed, [&](Cell cell) { return cell.y == placed.front().y; });
    const bool isColumn = std::ranges::all_of(placed, [&](Cell cell) { return cell.x == placed.front().x; });
    if (!isRow && !isColumn) {
        return false;
    }
    // The walk runs from the lowest to the highest placed cell and leaves out the last, which
    // holds a placed tile. With tiles at columns 2 and 5 it tests columns 2, 3 and 4.
    const auto [first, last] = std::ranges::minmax(placed, {}, isRow ? &Cell::x : &Cell::y);
    for (Cell cell = first; cell != last; cell = isRow ? cell.right() : cell.below()) {
        if (!board_.at(cell) || board_.hasBoxAt(cell)) {
            return false;
        }
    }
    return true;
}

bool Move::coversStart() const
{
    return any_of(usedTiles_, [this](const PieceModel* tile) { return codeUnder(tile).starts_with(CellCode::START); });
}

// A later move must make a corner with other letters, or begin afresh on a start cell.
bool Move::isConnected() const
{
    const auto hasLetter = [this](Cell cell) { return board_.at(cell) && board_.at(cell)->isLetter(); };
    const auto isCorner = [&](const PieceModel* tile) {
        const Cell cell = tile->grid;
        // Letters on one axis only, as in the middle of a straight word, make no corner.
        return (hasLetter(cell.left()) || hasLetter(cell.right())) &&
               (hasLetter(cell.above()) || hasLetter(cell.below()));
    };
    const auto isOnStart = [this](const PieceModel* tile) { return codeUnder(tile) == CellCode::START; };
    // front() needs at least one new word, hence the test before it.
    return any_of(usedTiles_, isCorner) || (!newWords_.empty() && any_of(newWords_.front().tiles, isOnStart));
}

} // namespace ormelin
