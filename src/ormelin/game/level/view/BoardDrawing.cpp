/*
 * Builds the drawing of a board cell by cell, each cell adding its square, its start mark and the
 * parts of the rim that face outward. A cell looks only at its eight neighbours to choose those
 * parts, so any shape of board closes its own rim. Pieces that must lie over the squares are
 * gathered in onTop_ and raised at the end. The sides record the least position in min_, by which
 * draw() then shifts all the pieces.
 */
#include "ormelin/game/level/view/BoardDrawing.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/model/CellCode.h"
#include "ormelin/util/StageUtil.h"
#include "platform/vector/Clip.h"

#include <algorithm>

namespace ormelin {

namespace {

// In the units of the art.
constexpr double SQUARE = 35;
constexpr double RIM = 10;
constexpr double CORNER_RADIUS = 6;

constexpr Cell SIDES[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Cell CORNERS[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

Point originOf(Cell cell)
{
    return {static_cast<double>(cell.x * LevelData::SCALE_GRID), static_cast<double>(cell.y * LevelData::SCALE_GRID)};
}

} // namespace

Point BoardDrawing::draw(const LevelModel& level, vec::Container& container)
{
    BoardDrawing drawing(level, container);
    for (int row = 0; row < level.row; ++row) {
        for (int column = 0; column < level.col; ++column) {
            if (drawing.isInside({column, row})) {
                drawing.addCell({column, row});
            }
        }
    }
    // Cells drawn later would otherwise cover the start marks and inverse curves of earlier ones.
    for (const auto& piece : drawing.onTop_) {
        piece->bringToFront();
    }
    // This must wait until all cells are drawn, since any side may still lower min_.
    for (const auto& piece : container.children()) {
        piece->setPosition(piece->position() - drawing.min_);
    }
    return drawing.min_;
}

bool BoardDrawing::isInside(const LevelModel& level, Cell cell)
{
    const std::string_view code = level.codeAt(cell);
    return !CellCode::isGap(code) && code != "_" && code != CellCode::HOLE;
}

double BoardDrawing::artScale()
{
    // On a stage 1050 pixels wide with 15 columns, a cell would be 70 pixels and the scale 2.
    return static_cast<double>(StageUtil::STAGE_WIDTH) / LevelData::MAX_COL / SQUARE;
}

void BoardDrawing::addCell(Cell cell)
{
    const auto square = add("mcSquare", originOf(cell));
    // This makes a checkerboard: cell (0, 0) shows frame 2, and its neighbours (1, 0) and (0, 1)
    // show frame 1.
    square->gotoAndStop((cell.x + cell.y) % 2 == 1 ? 1 : 2);
    square->setAlpha(0.9);
    if (level_.codeAt(cell).starts_with(CellCode::START)) {
        onTop_.push_back(add("mcStartingPoint", originOf(cell)));
        onTop_.back()->setAlpha(0.8);
    }
    for (const Cell outward : SIDES) {
        addSide(cell, outward);
    }
    for (const Cell outward : CORNERS) {
        addCorner(cell, outward);
    }
}

void BoardDrawing::addSide(Cell cell, Cell outward)
{
    if (isInside(cell + outward)) {
        return;
    }
    // Each end leaves room for the corner that follows it.
    const auto shortening = [&](Cell along) {
        // A cell diagonally ahead means an inner corner, which takes the rim's width. Otherwise a
        // neighbour straight ahead carries the side on with no gap, and an outer corner takes its
        // radius.
        if (isInside(cell + along + outward)) {
            return artScale() * RIM;
        }
        return isInside(cell + along) ? 0 : artScale() * CORNER_RADIUS;
    };
    const bool isUpright = outward.x != 0;
    const double start = shortening(isUpright ? Cell{0, -1} : Cell{-1, 0});
    // At an art scale of 1 and a grid of 35, a lone cell has outer corners at both ends, so the
    // side is 35 - 6 - 6 = 23 long. The scale 23 / 35 replaces the one that add() set along the
    // side.
    const double length = LevelData::SCALE_GRID - start - shortening(isUpright ? Cell{0, 1} : Cell{1, 0});
    const Point position = rimPoint(cell, outward);
    if (isUpright) {
        add("mcLevelGridBorderVertical", position + Point{0, start}, outward)->setScaleY(length / SQUARE);
    } else {
        add("mcLevelGridBorderHorizontal", position + Point{start, 0}, outward)->setScaleX(length / SQUARE);
    }
    min_ = {std::min(min_.x, position.x), std::min(min_.y, position.y)};
}

void BoardDrawing::addCorner(Cell cell, Cell outward)
{
    const bool hasNeighbourAcross = isInside(cell + Cell{outward.x, 0});
    const bool hasNeighbourDown = isInside(cell + Cell{0, outward.y});
    // One neighbour alone gets no curve here: either the side runs straight on, or that neighbour
    // draws the inner corner itself.
    if (!hasNeighbourAcross && !hasNeighbourDown && isInside(cell + outward)) {
        // Two cells touch at a corner only. Each closes the rim of the gap beside it.
        const Cell mirrored{outward.x, -outward.y};
        // For cells (0, 0) and (1, 1), the first closes the gap at (0, 1) and the second the gap
        // at (1, 0), so each gap is closed once.
        onTop_.push_back(add("mcLevelGridBorderCurveInverse", rimPoint(cell + Cell{0, outward.y}, mirrored), mirrored));
    } else if (!hasNeighbourAcross && !hasNeighbourDown) {
        add("mcLevelGridBorderCurve", rimPoint(cell, outward), outward);
    } else if (hasNeighbourAcross && hasNeighbourDown && !isInside(cell + outward)) {
        onTop_.push_back(add("mcLevelGridBorderCurveInverse", rimPoint(cell, outward), outward));
    }
}

// The art is drawn for the left and the top, and mirrored for the other sides.
ClipPtr BoardDrawing::add(std::string_view art, Point position, Cell outward)
{
    auto piece = vec::Clip::create(art);
    piece->setScaleX(outward.x > 0 ? -artScale() : artScale());
    piece->setScaleY(outward.y > 0 ? -artScale() : artScale());
    piece->setPosition(position);
    container_.addChild(piece);
    return piece;
}

// The cell's origin, moved to the outer edge of the rim in each direction that is given.
Point BoardDrawing::rimPoint(Cell cell, Cell outward) const
{
    const auto offset = [](int direction) {
        // With a grid of 70 and an art scale of 2, the directions -1, 0 and 1 give -20, 0 and 90.
        return (direction > 0 ? LevelData::SCALE_GRID : 0) + direction * RIM * artScale();
    };
    return originOf(cell) + Point{offset(outward.x), offset(outward.y)};
}

} // namespace ormelin
