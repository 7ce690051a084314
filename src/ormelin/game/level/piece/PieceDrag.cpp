/*
 * Turns touches on a tile's sprite into picking up, following and dropping. From the first
 * movement the drag is also in the loop, so update calls the move handler while the finger rests.
 * The level view's pieceMove names the held tile from pickUp until drop or stop. What a move or a
 * release means is left to the two handlers.
 */
#include "ormelin/game/level/piece/PieceDrag.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/LoopManager.h"

namespace ormelin {

namespace {

constexpr double DRAGGED_ALPHA = 0.85;

const std::shared_ptr<LevelView>& levelView()
{
    return LevelController::getInstance().view;
}

} // namespace

PieceDrag::PieceDrag(PieceView& tile, PieceView::MoveHandler onMove, PieceView::ReleaseHandler onRelease)
    : tile_(tile), onMove_(std::move(onMove)), onRelease_(std::move(onRelease))
{
    tile.piece->touched.add({this, &PieceDrag::onTouch});
}

void PieceDrag::update()
{
    // The handler may remove the tile from the level; this pointer keeps it alive until the call
    // is over.
    const PiecePtr kept = sharedFrom(&tile_);
    levelView() ? onMove_() : stop();
}

void PieceDrag::stop()
{
    // Takes away the touch callback too, so no new drag can begin.
    dropCallbacks();
    isHeld_ = false;
    // Only if this tile is the held one; the drag of another tile keeps its selection.
    if (const auto& view = levelView(); view && view->pieceMove.get() == &tile_) {
        view->grid->destroySelect();
        view->pieceMove = nullptr;
    }
}

void PieceDrag::onTouch(const gpu::Touch& touch)
{
    const PiecePtr kept = sharedFrom(&tile_);
    if (!levelView()) {
        stop();
        return;
    }
    // A touch that begins on a tile that cannot play leaves isHeld_ false, so its later phases are
    // ignored.
    if (touch.phase == gpu::TouchPhase::began && !tile_.cannotPlay()) {
        pickUp();
        follow(touch);
    } else if (touch.phase == gpu::TouchPhase::moved && isHeld_) {
        LoopManager::getInstance().add(this);
        tile_.piece->setAlpha(DRAGGED_ALPHA);
        follow(touch);
        onMove_();
        // The level view may have lifted the tile off the board, into another space.
        follow(touch);
    } else if (touch.phase == gpu::TouchPhase::ended && isHeld_) {
        drop();
    }
}

void PieceDrag::pickUp()
{
    isHeld_ = true;
    levelView()->destroyArrow();
    levelView()->resetTimer();
    // Whatever was moving it would pull it from under the finger.
    Tween::killTweensOf(tile_.piece);
    tile_.piece->setAlpha(1);
    tile_.removePlayableEffect();
    // Resized before the first follow, which centres the tile by SCALE_SELECTED.
    tile_.refreshSize(LevelData::SCALE_SELECTED, false);
    levelView()->pieceMove = sharedFrom(&tile_);
}

void PieceDrag::follow(const gpu::Touch& touch)
{
    if (const gpu::Sprite* parent = tile_.piece->parent()) {
        // The sprite is placed by its top-left corner. At a selected size of 80, a touch at (100,
        // 100) puts it at (60, 60), centred under the finger.
        const double half = halfOf(LevelData::SCALE_SELECTED);
        tile_.piece->setPosition(touch.locationIn(*parent) - Point{half, half});
        tile_.setIndex();
    }
}

void PieceDrag::drop()
{
    // The held state is cleared before the release handler runs, so the handler finds no tile in
    // pieceMove.
    isHeld_ = false;
    levelView()->pieceMove = nullptr;
    LoopManager::getInstance().remove(this);
    tile_.piece->setAlpha(1);
    onRelease_(sharedFrom(&tile_));
}

} // namespace ormelin
