#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"
#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;

// Turns a level's layout into the drawing of the board and the tiles that stand on it from the start.
class LevelGridView : public Owner {
public:
    explicit LevelGridView(ContainerPtr drawing) : container(std::move(drawing)) {}

    // Draws ahead the art of the tiles that the level's layout begins with, for createGrid() to take.
    static void prepare(const LevelModel& level);

    // Draws into `container`, and gives the tiles in the order of the layout.
    virtual Pieces createGrid(const std::shared_ptr<LevelModel>& level);
    // Selects the cell, unless it is a gap or a hole, which ends the selection.
    virtual void refreshSelect(Cell cell);
    virtual void destroySelect();
    // Puts a tile on the board, at its cell times SCALE_GRID.
    virtual void saveParent(const PiecePtr& tile, Point location) = 0;
    // Drops in the tiles of the layout, the last one first, and gives their number. It does so once.
    int doFirstAnimation();
    virtual void destroy();

    ContainerPtr container;
    // A cell lies at its column and row times SCALE_GRID, less this.
    Point min;
    // Whether a cell is selected, and the last one that was.
    bool select = false;
    Cell selectGrid;

private:
    void createTile(Cell cell);

    std::shared_ptr<LevelModel> level_;
    Pieces vPiecesAnimate_;
};

} // namespace ormelin
