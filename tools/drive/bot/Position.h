#pragma once

#include "ormelin/game/level/model/Cell.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/game/level/piece/PieceModel.h"

#include <set>

namespace ormelin {
class LevelView;
}

namespace drive::bot {

using ormelin::Cell;

struct Tile {
    // 0 for no tile.
    char letter = 0;
    bool isIllusion = false;
    // The moves until it explodes; 0 for no bomb.
    int countdown = 0;
    int multiplier = 1;
    ormelin::PiecePtr piece = nullptr;
};

struct Square {
    Tile tile;
    // A tile can be dropped on it.
    bool isFree = false;
    bool isStart = false;
    bool isGold = false;
    bool isBox = false;
    bool isHat = false;
    // A box between a hat and the bottom of its column.
    bool holdsHat = false;
    bool hasMoss = false;
    bool hasRocket = false;
};

// What a player sees between two moves.
class Position {
public:
    // All squares are free.
    Position(int width, int height);
    explicit Position(const ormelin::LevelView& view);

    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height; }

    // What lies off the board is neither free nor anything else.
    const Square& operator[](Cell cell) const { return contains(cell) ? squares_[indexOf(cell)] : outside_; }
    Square& at(Cell cell) { return squares_.at(indexOf(cell)); }
    std::vector<Cell> cells() const;

    int width;
    int height;
    bool isFirstMove = true;
    // The hand and the top of the bonus stack, those that are best played soon coming first.
    std::vector<Tile> rack;
    std::set<std::string, std::less<>> playedWords;
    // Those that are not reached yet.
    std::vector<ormelin::LevelGoalModel> goals;
    int wordSize = 0;
    // Those that a blank can be given, a bit a letter from A up.
    uint32_t blankLetters = (1U << 26) - 1;

private:
    size_t indexOf(Cell cell) const { return cell.y * width + cell.x; }
    void readGround(const ormelin::LevelView& view);
    void readPieces(const ormelin::Pieces& pieces);
    void readRack();

    std::vector<Square> squares_;
    Square outside_;
};

} // namespace drive::bot
