/*
 * Checks which cell a dropped tile takes. The grid is moved and scaled, so each case covers both
 * steps: turning the finger's point into a cell and, if that cell is taken, choosing a neighbour.
 */
#include "DrawnBoard.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "platform/gpu/Sprite.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

TEST(Drop, OnATakenCellGoesToTheNearestSideThenTheOppositeOne)
{
    GpuGlobal::CONTAINER = gpu::Sprite::create();
    LevelData::SCALE_GRID = 40;
    const auto grid = std::make_shared<MobileLevelGridView>(nullptr);
    grid->mask->setY(100);
    grid->sprite->setX(-20);
    grid->sprite->setScale(1.5);

    // Fingers are in cells. At (2.9, 2.4) the right edge is nearest, so (3, 2) comes first, then
    // (1, 2), then none, which is (-1, -1). The tie at (2.5, 2.5) goes left.
    const struct {
        Point finger;
        std::vector<Cell> taken;
        Cell expected;
    } cases[] = {
        {{2.9, 2.4}, {}, {2, 2}},
        {{2.9, 2.4}, {{2, 2}}, {3, 2}},
        {{2.9, 2.4}, {{2, 2}, {3, 2}}, {1, 2}},
        {{2.9, 2.4}, {{2, 2}, {3, 2}, {1, 2}}, {-1, -1}},
        {{2.4, 2.1}, {{2, 2}}, {2, 1}},
        {{2.4, 2.9}, {{2, 2}, {2, 3}}, {2, 1}},
        {{2.5, 2.5}, {{2, 2}}, {1, 2}},
        {{-0.5, -1.5}, {}, {0, -1}},
    };
    for (const auto& [finger, taken, expected] : cases) {
        Pieces board;
        for (const Cell cell : taken) {
            board.emplace_back(PieceView::create('A'))->grid = cell;
        }
        // A cell is 40 * 1.5 = 60 wide, so (2.9, 2.4) becomes (154, 244).
        const Point point = finger * 60 + Point{-20, 100};
        const Cell under = PieceUtil::getPieceLocationInGrid(*grid, point);
        EXPECT_EQ(PieceUtil::validatePieceSnapOnGrid(under, *PieceView::create('B'), *grid, point, board), expected);
    }
}

} // namespace
} // namespace ormelin
