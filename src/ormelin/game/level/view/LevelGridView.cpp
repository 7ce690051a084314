/*
 * Draws a level's board and makes the tiles that its layout asks for. createGrid() goes through
 * the cells row by row, reads each code with LayoutTile and queues the new tile in vPiecesAnimate_
 * with its alpha at 0. Each tile is handed to saveParent() a little later by a delayed call, and
 * doFirstAnimation() empties the queue and starts the tweens. The selection is separate state that
 * follows refreshSelect().
 */
#include "ormelin/game/level/view/LevelGridView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Settings.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/piece/PieceBox.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/BoardDrawing.h"
#include "ormelin/game/level/view/LayoutTile.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Container.h"

#include <ranges>

namespace ormelin {

namespace {

using Kind = LayoutTile::Kind;

constexpr double DROP_INTERVAL = 0.1;
// In the levels up to this one the letters of the layout are gold from the start.
constexpr int LAST_GILDED_LEVEL = 2;

PiecePtr createBox(Kind kind)
{
    auto box = PieceView::create(PieceModel::BLANK);
    box->setStartedOnGrid();
    box->addBox(kind == Kind::chainedBox ? 2 : 1);
    return box;
}

PiecePtr createLetter(const LayoutTile& plan, bool isGold)
{
    const char letter = plan.kind == Kind::randomLetter ? PieceScoreValue::getCharByWeight(plan.group) : plan.letter;
    // The draw by weight can give something other than a letter from A to Z. There is then no
    // tile, and createTile() leaves the cell empty.
    if (plan.kind == Kind::randomLetter && (letter < 'A' || letter > 'Z')) {
        return nullptr;
    }
    auto tile = PieceView::create(letter);
    tile->setStartedOnGrid();
    tile->refreshSize(LevelData::SCALE_GRID, false);
    if (plan.isIlusion) {
        tile->turnToIlusion();
    }
    if (plan.kind == Kind::hat) {
        tile->createHat();
    } else if (plan.kind == Kind::hole) {
        tile->createHole();
    }
    if (plan.isBomb) {
        tile->turnToBomb(plan.bombMoves, plan.isBombIlusion);
    }
    if (isGold) {
        tile->isGrid = true;
        tile->turnToGoldComplete();
    }
    // A multiplier of 0, from a code without that digit, and one of 1 both leave the tile plain.
    if (plan.multiplier > 1) {
        tile->addMultiplier(plan.multiplier);
    }
    tile->createImage();
    return tile;
}

} // namespace

void LevelGridView::prepare(const LevelModel& level)
{
    for (int row = 0; row < level.row; ++row) {
        for (int column = 0; column < level.col; ++column) {
            const Kind kind = LayoutTile::read(level.codeAt({column, row})).kind;
            if (kind == Kind::box || kind == Kind::chainedBox) {
                // The art is the same call for either kind of box, so the first box found settles
                // it and the search ends.
                PieceBox::drawAhead();
                return;
            }
        }
    }
}

Pieces LevelGridView::createGrid(const std::shared_ptr<LevelModel>& level)
{
    level_ = level;
    LevelData::COL = level->col;
    LevelData::ROW = level->row;
    // The board is drawn before the tiles, and the offset is kept because saveParent() is given
    // locations that do not include it.
    min = BoardDrawing::draw(*level, *container);
    for (int row = 0; row < level->row; ++row) {
        for (int column = 0; column < level->col; ++column) {
            createTile({column, row});
        }
    }
    // The caller gets a copy, and the member keeps the tiles for doFirstAnimation().
    return vPiecesAnimate_;
}

void LevelGridView::createTile(Cell cell)
{
    const LayoutTile plan = LayoutTile::read(level_->codeAt(cell));
    if (plan.kind == Kind::none) {
        return;
    }
    const bool isBox = plan.kind == Kind::box || plan.kind == Kind::chainedBox;
    const auto tile = isBox ? createBox(plan.kind) : createLetter(plan, level_->number <= LAST_GILDED_LEVEL);
    if (!tile) {
        return;
    }
    tile->grid = cell;
    tile->piece->setAlpha(0);
    vPiecesAnimate_.push_back(tile);

    // A box is a little larger than its cell.
    const double overhang = isBox ? BoardDrawing::artScale() : 0;
    // The box is moved up and left by one unit of the art. At an art scale of 2 and a grid of 70,
    // a box in column 3 lies at 208, where a letter lies at 210.
    const Point location{cell.x * LevelData::SCALE_GRID - overhang, cell.y * LevelData::SCALE_GRID - overhang};
    delayedCall(Settings::TIME_STEP, {this, [this, tile, location] { saveParent(tile, location); }});
}

int LevelGridView::doFirstAnimation()
{
    // Taking the list leaves the member empty, so a second call starts no tween and gives 0.
    const Pieces tiles = std::exchange(vPiecesAnimate_, {});
    int count = 0;
    for (const auto& tile : tiles | std::views::reverse) {
        // Of three tiles, the last in the layout gets 0.1, the middle one 0.2 and the first 0.3.
        tile->firstTween(++count * DROP_INTERVAL);
    }
    return count;
}

void LevelGridView::refreshSelect(Cell cell)
{
    if (!BoardDrawing::isInside(*level_, cell)) {
        destroySelect();
        return;
    }
    select = true;
    selectGrid = cell;
}

void LevelGridView::destroySelect()
{
    select = false;
}

void LevelGridView::destroy()
{
    // Delayed calls from createTile() may still be waiting, and they would hand tiles to a board
    // that is being emptied.
    dropCallbacks();
    destroySelect();
    vPiecesAnimate_.clear();
    container->removeChildren();
}

} // namespace ormelin
