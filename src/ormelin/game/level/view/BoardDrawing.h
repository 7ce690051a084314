#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/model/Cell.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;

// The vector drawing of a board: its squares, the rim around its shape, and the start mark.
class BoardDrawing {
public:
    // Draws into an empty container, with nothing left of or above its origin. Gives the offset that this took.
    static Point draw(const LevelModel& level, vec::Container& container);
    // Whether the cell has a square: it is no gap and no hole.
    static bool isInside(const LevelModel& level, Cell cell);
    // From the 35 units of a square's art to pixels.
    static double artScale();

private:
    BoardDrawing(const LevelModel& level, vec::Container& container) : level_(level), container_(container) {}

    bool isInside(Cell cell) const { return isInside(level_, cell); }
    void addCell(Cell cell);
    void addSide(Cell cell, Cell outward);
    void addCorner(Cell cell, Cell outward);
    ClipPtr add(std::string_view art, Point position, Cell outward = {});
    Point rimPoint(Cell cell, Cell outward) const;

    const LevelModel& level_;
    vec::Container& container_;
    std::vector<ClipPtr> onTop_;
    Point min_;
};

} // namespace ormelin
