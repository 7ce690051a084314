#pragma once

#include "drive/bot/MoveSearch.h"

namespace drive::bot {

// Tells how much a move helps the goals of a position. It looks no further than the move itself.
class Judge {
public:
    explicit Judge(const Position& position);

    // To be compared among the moves of the position. A difference of 1 is about one whole goal.
    double worth(const Move& move) const;

private:
    struct Outcome;
    // Something on the board that a tile has yet to reach, and the steps to it from the nearest gold tile.
    struct Target {
        Cell cell;
        int distance;
        double weight;
    };

    Outcome foresee(const Move& move) const;
    void turnGold(Outcome& outcome, Cell cell, const Tile& tile, char letter) const;
    double gain(const ormelin::LevelGoalModel& goal, const Outcome& outcome) const;
    double approach(const Outcome& outcome) const;
    double pullOf(const Square& square) const;

    const Position& position_;
    std::vector<Target> targets_;
};

} // namespace drive::bot
