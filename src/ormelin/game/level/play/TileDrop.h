#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

class LevelView;

// Aims a dragged tile at a cell, and on its release puts it there or sends it home.
class TileDrop : public Owner {
public:
    explicit TileDrop(LevelView& view);

    void onPieceMove();
    void onPieceReleased(const PiecePtr& tile);
    // Sends every tile of the open move back to where it came from.
    void takeBackMove();
    // Whether a lesson dictates where the letters go.
    bool isPlacementForced() const;

private:
    bool isOverTray(const PieceView& tile, Point finger) const;
    bool canSelect(Cell cell) const;
    std::optional<Cell> findDropCell(const PiecePtr& tile) const;
    bool isBelowBoard(const PieceView& tile) const;

    void movePieceToGrid(const PiecePtr& tile, Cell cell);
    void onJokerSelected(char letter, const PiecePtr& tile);
    void trackFirstTiles() const;
    void endOutgrownLesson() const;
    void tellLesson() const;
    void checkHelp();

    void returnPieceToHand(const PiecePtr& tile, int slot);
    int slotUnderFinger() const;
    void putInSlot(const PiecePtr& tile, int slot);

    LevelView& view_;
};

} // namespace ormelin
