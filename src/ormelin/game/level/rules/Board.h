#pragma once

#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

class LevelModel;

// A level's layout and its tiles as they stand now, indexed by cell: what the rules read. It holds on to neither,
// so make one for each question: `Board(level, view.vPiecesGrid)`.
class Board {
public:
    // From any list of pointers to tiles.
    template <class Tiles>
    Board(const LevelModel& level, const Tiles& tiles) : Board(level)
    {
        for (const auto& tile : tiles) {
            add(*tile);
        }
    }

    void add(PieceModel& tile);

    const LevelModel& level() const { return level_; }

    // In the order of the list, with those whose cell is off the board.
    const std::vector<PieceModel*>& tiles() const { return tiles_; }

    // The first tile of the list on the cell; null for an empty cell and off the board.
    PieceModel* at(Cell cell) const;
    PieceModel* atIgnoringHats(Cell cell) const;
    bool hasBoxAt(Cell cell) const;

private:
    struct Slot {
        PieceModel* first = nullptr;
        PieceModel* firstButHats = nullptr;
    };

    explicit Board(const LevelModel& level);
    size_t indexOf(Cell cell) const;

    const LevelModel& level_;
    std::vector<PieceModel*> tiles_;
    std::vector<Slot> slots_;
};

} // namespace ormelin
