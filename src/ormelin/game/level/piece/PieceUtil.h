#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

class MobileLevelGridView;

// Lookups in lists of tiles. Each gives the first match, or null.
struct PieceUtil {
    static PiecePtr getPieceByGrid(Cell cell, const Pieces& pieces, bool ignoreHats = false);

    // The tile whose image holds the stage point, edges included.
    static PiecePtr getPieceByMouse(Point point, const Pieces& pieces);

    // Neither an owl nor another tile stands on the tile's cell.
    static bool isPieceLocationInGridAvailable(const PieceView& piece, const Pieces& board);

    // The cell under a stage point, cut toward zero; and the same in fractions of a cell.
    static Cell getPieceLocationInGrid(const MobileLevelGridView& grid, Point point);
    static Point getExactLocationInGrid(const MobileLevelGridView& grid, Point point);

    // Where a tile dropped at the point, over `cell`, goes: there, to a free neighbour, or to no cell, (-1, -1).
    static Cell validatePieceSnapOnGrid(Cell cell, const PieceView& dragged, const MobileLevelGridView& grid,
                                        Point point, const Pieces& board);

    // The stage point of the tile's centre.
    static std::optional<Point> getPieceGlobalPosition(const PieceView& piece);

    static int getTotalVowelsInVector(const Pieces& pieces, bool ignoreIllusions = false);
    static int getTotalIllusionsInVector(const Pieces& pieces);

    // Appends the tile unless it is listed. To take one out, use std::erase.
    static void addPieceToVector(Pieces& pieces, const PiecePtr& piece);
};

} // namespace ormelin
