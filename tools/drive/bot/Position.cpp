/*
 * Turns the level on the screen into a snapshot of plain values that the move search can read. The
 * constructor from a view sizes the board, copies the turn, goals and played words, then lets the
 * ground be read before the pieces and the rack last. Nothing is refreshed afterwards, so a
 * position holds for one move and is built anew for the next, though its tiles still point at the
 * live pieces.
 */
#include "drive/bot/Position.h"

#include "drive/TilePlacer.h"
#include "drive/bot/Lexicon.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "ormelin/game/level/window/PieceJokerSelectView.h"

#include <algorithm>

namespace drive::bot {

using namespace ormelin;

namespace {

Tile tileOf(const PiecePtr& piece)
{
    // A bomb's countdown is raised to at least 1, because 0 stands for no bomb: a bomb at 0 is
    // kept as 1. Gold pieces lose both their illusion and their bomb here.
    return {.letter = piece->isJoker && !piece->isGrid ? PieceModel::BLANK : piece->letter,
            .isIllusion = piece->isIlusion && !piece->isGold,
            .countdown = piece->isBomb() && !piece->isGold ? std::max(1, piece->countdown()) : 0,
            .multiplier = piece->multiplier,
            .piece = piece};
}

} // namespace

Position::Position(int width, int height)
    : width(width), height(height), squares_(static_cast<size_t>(width) * height, Square{.tile = {}, .isFree = true})
{
}

Position::Position(const LevelView& view) : Position(view.levelModel->col, view.levelModel->row)
{
    isFirstMove = view.turn == 0;
    wordSize = view.levelModel->wordSize;
    blankLetters = 0;
    for (const char letter : PieceJokerSelectView::offeredLetters()) {
        blankLetters |= Lexicon::bitOf(letter);
    }
    std::ranges::remove_copy_if(view.levelModel->vGoals, std::back_inserter(goals), &LevelGoalModel::isCompleted);
    if (!isFirstMove) {
        // On the first move the set stays empty, whatever aLastWords holds.
        playedWords = {LevelWordUtil::aLastWords.begin(), LevelWordUtil::aLastWords.end()};
    }
    // The ground goes first since it assigns isFree outright; run after the pieces, it would free
    // the squares that they occupy.
    readGround(view);
    readPieces(view.vPiecesGrid);
    readRack();
}

std::vector<Cell> Position::cells() const
{
    std::vector<Cell> all;
    all.reserve(static_cast<size_t>(width) * height);
    // Row by row from the top left: with a width of 15, index 17 is column 2 of row 1.
    for (int index = 0; index < width * height; ++index) {
        all.push_back({index % width, index / width});
    }
    return all;
}

void Position::readGround(const LevelView& view)
{
    for (const Cell cell : cells()) {
        const std::string_view code = view.levelModel->codeAt(cell);
        at(cell).isFree = !CellCode::isGap(code) && !(view.frog && view.frog->hasOwlsOnPoint(cell));
        at(cell).isStart = code == CellCode::START;
    }
    for (const ObstaclePtr& obstacle : view.levelModel->vObstacleModel) {
        if (!obstacle->destroyed) {
            (obstacle->isRocket() ? at(obstacle->grid).hasRocket : at(obstacle->grid).hasMoss) = true;
        }
    }
}

void Position::readPieces(const Pieces& pieces)
{
    for (const PiecePtr& piece : pieces) {
        if (!contains(piece->grid)) {
            continue;
        }
        Square& square = at(piece->grid);
        square.isFree = false;
        // The marks add up when several pieces share a square, while a later letter replaces the
        // tile of an earlier one.
        square.isBox |= piece->isBox;
        square.isHat |= piece->isHat;
        if (piece->isLetter()) {
            square.tile = tileOf(piece);
            square.isGold = piece->isGold;
        }
        // The walk starts at the hat's own square and ends where the board does.
        for (Cell below = piece->grid; piece->isHat && contains(below); below = below.below()) {
            at(below).holdsHat = true;
        }
    }
}

void Position::readRack()
{
    std::ranges::transform(TilePlacer::freeTiles(), std::back_inserter(rack), tileOf);
    // Bombs come first, the shortest countdown leading, then illusions, then the rest. Countdowns
    // 3, 0 and 1 end up as 1, 3, 0, and equal tiles keep their order.
    std::ranges::stable_sort(
        rack, {}, [](const Tile& tile) { return std::tuple(tile.countdown == 0, tile.countdown, !tile.isIllusion); });
}

} // namespace drive::bot
