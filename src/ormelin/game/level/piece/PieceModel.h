#pragma once

#include "ormelin/game/level/model/Cell.h"

#include <memory>
#include <vector>

namespace ormelin {

// What the rules know of a tile. PieceView derives from it and adds the look; the rules need no screen.
struct PieceModel {
    static constexpr char BLANK = ' ';

    // A blank that was drawn from a used slot of the letter bag.
    static constexpr char USED_BLANK = '#';

    // The player put it down in this move, given that it is on the board.
    bool isPlaced() const { return !isGold && !isStartedOnGrid; }

    // It can be part of a word.
    bool isLetter() const { return !isBox && !isHolePiece; }

    // Unique in the run.
    int id = nextId++;

    // A hand or pouch tile has its slot in x and -1 in y.
    Cell grid;

    // The letter shown: A to Z, or a blank.
    char letter = BLANK;

    // It belongs to a word of an accepted move.
    bool isGold = false;

    // The layout or a rain put it on the board.
    bool isStartedOnGrid = false;
    bool isIlusion = false;

    // An unbroken box, chained or not.
    bool isBox = false;
    bool boxBroken = false;

    // A hole or a hat.
    bool isHolePiece = false;
    bool isHat = false;

    // It is still dropping in with a rain.
    bool isFalling = false;

    // A rocket is on its way to it.
    bool isGonnaBeDestroyed = false;
    bool isNinja = false;

private:
    static inline int nextId = 0;
};

class PieceView;
using PiecePtr = std::shared_ptr<PieceView>;
using Pieces = std::vector<PiecePtr>;

} // namespace ormelin
