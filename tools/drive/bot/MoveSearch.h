#pragma once

#include "drive/bot/Lexicon.h"
#include "drive/bot/Position.h"

#include <functional>

namespace drive::bot {

struct Placement {
    Cell cell;
    // An index into the rack, and the letter that it stands for.
    int tile;
    char letter;
};

struct Move {
    std::string word;
    Cell first;
    // (1, 0) across, (0, 1) down.
    Cell step;
    std::vector<Placement> placements;

    Cell crossStep() const { return {step.y, step.x}; }
};

// Visits every legal move whose words are all in the lexicon. A blank is used only for a letter that the rack lacks,
// and only for one that a blank may be given.
void forEachMove(const Position& position, const Lexicon& lexicon, const std::function<void(const Move&)>& visit);

// The cells of the run that a letter on this cell would be part of.
std::vector<Cell> runThrough(const Position& position, Cell cell, Cell step);

} // namespace drive::bot
