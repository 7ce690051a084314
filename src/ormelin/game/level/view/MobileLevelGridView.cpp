/*
 * Shows the board as one sprite inside a clipping window, and handles its zoom, panning, crosshair
 * and stacking. createGrid() builds the sprites; createMask() then records the resting place and
 * the window's size, on which zoomIn() and keptInWindow() rely. zoomIn() subscribes onTouch(),
 * which pans until zoomOut() unsubscribes it. Both the zoom target and each pan step pass through
 * keptInWindow().
 */
#include "ormelin/game/level/view/MobileLevelGridView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/BoardPicture.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Container.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double ZOOM = LevelData::MOBILE_ZOOM;
constexpr double ZOOM_IN_SECONDS = 0.6;
constexpr double ZOOM_OUT_SECONDS = 0.4;
constexpr double BAND_ALPHA = 0.2;

} // namespace

MobileLevelGridView::MobileLevelGridView(ContainerPtr drawing)
    : LevelGridView(std::move(drawing)), mask(gpu::Sprite::create()), sprite(gpu::Sprite::create())
{
}

Pieces MobileLevelGridView::createGrid(const std::shared_ptr<LevelModel>& level)
{
    Pieces tiles = LevelGridView::createGrid(level);
    GpuGlobal::CONTAINER->addChild(mask);
    // The clip rectangle is set on `mask`, so whatever is put into `sprite` is cut at the window's
    // edge.
    mask->addChild(sprite);
    createPicture(*level);
    return tiles;
}

// Drawn for the zoomed board, and shown smaller.
void MobileLevelGridView::createPicture(const LevelModel& level)
{
    picture_ = BoardPicture::take(level, *container);

    const auto holder = gpu::Sprite::create();
    picture_->show(holder);
    // At full zoom the two scales cancel out and the picture appears at the size it was drawn.
    // `boardSize_` is taken after this, so it is the size at a sprite scale of 1, which
    // keptInWindow() multiplies by the zoom.
    holder->setScale(1 / ZOOM);
    sprite->addChild(holder);
    boardSize_ = {holder->width(), holder->height()};
}

void MobileLevelGridView::createMask()
{
    restingPosition_ = sprite->position();
    // Leaves twice the mask's top margin free below the window: with a stage 1000 high and the
    // mask at 50, the window is 850 high and ends at 900.
    maskSize_ = {double(StageUtil::STAGE_WIDTH), StageUtil::STAGE_HEIGHT - 3 * mask->y()};
    mask->setClipRect(Rect{0, 0, maskSize_.x, maskSize_.y});
}

void MobileLevelGridView::destroy()
{
    LevelGridView::destroy();
    dropCallbacks();
    crosshair_ = nullptr;
    DestroyUtil::destroy(picture_);
    mask->dispose();
    sprite->removeChildren();
}

Point MobileLevelGridView::positionOf(Cell cell) const
{
    // `min` shifts the grid so that the board's own corner falls on the sprite's origin. The
    // result is at scale 1; zoomIn() has to multiply it by ZOOM.
    return Point{double(cell.x), double(cell.y)} * LevelData::SCALE_GRID - min;
}

void MobileLevelGridView::saveParent(const PiecePtr& tile, Point location)
{
    tile->saveLocation(location);
    tile->refreshMobileParent(sprite);
}

void MobileLevelGridView::refreshSelect(Cell cell)
{
    LevelGridView::refreshSelect(cell);
    // The base class decides whether there is a selection; without one the crosshair isn't
    // touched.
    if (!select) {
        return;
    }
    selectGrid = cell;
    if (!crosshair_) {
        createCrosshair();
    }
    crosshair_->setPosition(positionOf(cell));
    // The crosshair is made once and kept; destroySelect() merely takes it off, so it may have to
    // be put back.
    if (!crosshair_->parent()) {
        sprite->addChild(crosshair_);
    }
}

// A frame on the cell, and two bands that run through it across the whole window wherever the board stands.
void MobileLevelGridView::createCrosshair()
{
    const double cell = LevelData::SCALE_GRID;
    const double reach = StageUtil::STAGE_HEIGHT;
    crosshair_ = gpu::Sprite::create();
    // Otherwise the bands would catch the touches meant for what lies under them.
    crosshair_->setTouchable(false);
    for (const Rect& area : {Rect{-reach, 0, 2 * reach, cell}, Rect{0, -reach, cell, 2 * reach}}) {
        const auto band = gpu::Quad::create(area.width, area.height);
        band->setPosition(area.x, area.y);
        band->setAlpha(BAND_ALPHA);
        crosshair_->addChild(band);
    }
    crosshair_->addChild(BoardArt::image("mcGridSelect"));
}

void MobileLevelGridView::destroySelect()
{
    if (crosshair_) {
        crosshair_->removeFromParent();
    }
    LevelGridView::destroySelect();
}

void MobileLevelGridView::zoomIn(const PieceView& tile)
{
    // A board that rests enlarged is left alone, but one still shrinking after zoomOut() may turn
    // round and zoom in again.
    if (isZoomed_ || (sprite->scaleX() > 1 && !Tween::isTweening(sprite))) {
        return;
    }
    isZoomed_ = true;
    // Restacks first, so the growing board stays below the panel, the pouch and the bar.
    basicSetIndex();
    sprite->touched.add({this, &MobileLevelGridView::onTouch});
    firstPosition = restingPosition_;

    // The tile comes to stand in the middle, two rows above the stage's centre.
    const double cell = LevelData::SCALE_GRID * ZOOM;
    const Point focus{halfOf(StageUtil::STAGE_WIDTH) - cell / 2, halfOf(StageUtil::STAGE_HEIGHT) - 2 * cell};
    // A point of the board appears at the sprite's position plus the point times ZOOM, hence the
    // subtraction. For a tile near the edge the limit wins, and it ends away from the focus.
    const Point target = keptInWindow(focus - positionOf(tile.grid) * ZOOM, ZOOM);
    Tween::to(this, sprite, ZOOM_IN_SECONDS).position(target).scale(ZOOM).ease(ease::quintOut);
}

void MobileLevelGridView::zoomOut()
{
    isZoomed_ = false;
    grab_.reset();
    sprite->touched.remove({this, &MobileLevelGridView::onTouch});
    // Not set until the first zoomIn(), so an earlier call moves nothing.
    if (firstPosition) {
        Tween::to(this, sprite, ZOOM_OUT_SECONDS).position(*firstPosition).scale(1).ease(ease::quintOut);
    }
}

void MobileLevelGridView::onTouch(const gpu::Touch& touch)
{
    const auto& view = LevelController::getInstance().view;
    // While a tile is being dragged the board must not pan with it. Dropping the grab also means
    // that panning resumes only with a new touch.
    if (!view || view->pieceMove || touch.phase == gpu::TouchPhase::ended) {
        grab_.reset();
    } else if (touch.phase == gpu::TouchPhase::began) {
        grab_ = touch.locationIn(*sprite);
    } else if (touch.phase == gpu::TouchPhase::moved && grab_) {
        // `grab_` is in the sprite's own coordinates, so the difference tells how far the finger
        // has left the grabbed point of the board.
        sprite->setPosition(keptInWindow(sprite->position() + touch.locationIn(*sprite) - *grab_, sprite->scaleX()));
    }
}

// A board larger than the window covers it and a smaller one stays inside; one narrower than the stage stays centred.
Point MobileLevelGridView::keptInWindow(Point position, double zoom) const
{
    // Taking the minimum and maximum with 0 keeps the bounds in the order std::clamp needs. A
    // window of 400 and a board of 600 give a slack of -200 and positions from -200 to 0; a board
    // of 300 gives 0 to 100.
    const auto within = [](double value, double slack) {
        return std::clamp(value, std::min(std::trunc(slack), 0.0), std::max(std::trunc(slack), 0.0));
    };
    const Point slack = maskSize_ - boardSize_ * zoom;
    // Moves the resting x left by half the growth: at a ZOOM of 2, a board 200 wide would stand
    // 100 further left.
    const double centredX = restingPosition_.x - std::floor(boardSize_.x * (ZOOM - 1) / 2);
    return {slack.x > 0 ? centredX : within(position.x, slack.x), within(position.y, slack.y)};
}

// Each call raises its part above those before it, so the order here is the stacking order, with
// the action bar on top. There may be no pouch, and without a level view nothing is done.
void MobileLevelGridView::basicSetIndex()
{
    const LevelController& levels = LevelController::getInstance();
    if (!levels.view) {
        return;
    }
    mask->bringToFront();
    levels.data->setIndex();
    if (levels.view->bag) {
        levels.view->bag->setIndex();
    }
    levels.view->actions->setIndex();
}

} // namespace ormelin
