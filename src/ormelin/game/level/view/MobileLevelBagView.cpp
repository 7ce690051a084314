/*
 * Builds a tray with one tile for each letter, slides it up from below, and lets it last for a set
 * number of accepted words. The steps of create() run in a fixed order, because addTile() measures
 * from the tray that createTray() has placed. nexTurn() drives the countdown and, at its end,
 * starts hide(), whose tray tween finishes in destroy(). A null `tray_` marks the pouch as gone.
 */
#include "ormelin/game/level/view/MobileLevelBagView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double HEIGHT_ABOVE_BAR = 60;
constexpr Point FIRST_SLOT{17, 11};
constexpr double SLIDE_SECONDS = 0.6;

} // namespace

std::shared_ptr<MobileLevelBagView> MobileLevelBagView::create(const MobileLevelActionsView& bar,
                                                               std::string_view letters,
                                                               const PieceView::MoveHandler& onMove,
                                                               const PieceView::ReleaseHandler& onRelease)
{
    auto bag = std::make_shared<MobileLevelBagView>();
    bag->createTray(bar, std::ssize(letters));
    for (const char letter : letters) {
        bag->addTile(PieceView::create(letter, onMove, onRelease));
    }
    bag->slideIn();
    return bag;
}

MobileLevelBagView::MobileLevelBagView() : sprite(gpu::Sprite::create()) {}

void MobileLevelBagView::createTray(const MobileLevelActionsView& bar, int slots)
{
    const auto art = vec::Clip::create("mcBagContainer");
    // Seven letters take the wider frame, six or fewer the other.
    art->gotoAndStop(slots > 6 ? "seven" : "six");
    tray_ = ImageUtil::getImageAndAplyScaleToDisplay(*art, LevelData::SCALE);
    tray_->setPosition(StageUtil::STAGE_WIDTH - tray_->width(), bar.sprite->y() - HEIGHT_ABOVE_BAR * LevelData::SCALE);
    sprite->addChild(tray_);
    // Takes the bar's own index, which pushes the bar one step up, so the tray slides out from
    // behind it. The bar must already have a parent.
    gpu::Sprite& layer = *bar.sprite->parent();
    layer.addChildAt(sprite, layer.getChildIndex(bar.sprite));
}

void MobileLevelBagView::addTile(const PiecePtr& tile)
{
    // Read before the push below, so the first tile gets slot 0.
    const int slot = std::ssize(vPieces);
    const double pitch = LevelData::SCALE_NORMAL + LevelController::getInstance().view->space;
    tile->isBag = true;
    // Row -1 lies off the board, so a waiting tile can't be mistaken for one on a cell.
    tile->grid = tile->firstGrid = {slot, -1};
    tile->setCountdown(TOTAL_TURNS);
    tile->createImage();
    // The offset of the first slot is scaled with the tray's art, the pitch is added as it is:
    // slot 2 stands two pitches right of slot 0. This reads the tray's resting place, hence
    // slideIn() comes after all tiles.
    tile->saveLocation(tray_->position() + FIRST_SLOT * LevelData::SCALE + Point{pitch * slot, 0});
    tile->firstTween();
    vPieces.push_back(tile);
}

void MobileLevelBagView::slideIn()
{
    // The level view may have gone by the end of the slide, so it is looked up then and not
    // captured.
    const auto restack = [] {
        if (const auto& view = LevelController::getInstance().view) {
            view->grid->basicSetIndex();
        }
    };
    Tween::from(this, tray_, SLIDE_SECONDS)
        .y(tray_->y() + tray_->height())
        .ease(ease::quintOut)
        .onComplete({this, restack});
}

bool MobileLevelBagView::nexTurn()
{
    if (!tray_) {
        return false;
    }
    ++turns;
    for (const PiecePtr& tile : vPieces) {
        // The tiles show 2 after the first word, 1 after the second and 0 after the third, which
        // also sends the tray away.
        tile->setCountdown(TOTAL_TURNS - turns);
        tile->createImage();
    }
    if (turns == TOTAL_TURNS) {
        hide();
    }
    return true;
}

void MobileLevelBagView::hide()
{
    for (const PiecePtr& tile : vPieces) {
        // Tiles already on the board stay visible, since they outlive the pouch.
        if (!tile->isGrid) {
            Tween::to(this, tile->piece, SLIDE_SECONDS).alpha(0).ease(ease::quintOut);
        }
    }
    Tween::to(this, tray_, SLIDE_SECONDS)
        .y(tray_->y() + tray_->height())
        .ease(ease::quintOut)
        .onComplete({this, &MobileLevelBagView::destroy});
}

void MobileLevelBagView::setIndex()
{
    sprite->bringToFront();
    for (const PiecePtr& tile : vPieces) {
        tile->setIndex();
    }
}

void MobileLevelBagView::destroy()
{
    dropCallbacks();
    // The list is emptied before the loop, so whatever runs during a tile's destroy() finds no
    // tiles here.
    for (const PiecePtr& tile : std::exchange(vPieces, {})) {
        if (tile->isGrid) {
            tile->isOrphan = true;
        } else {
            tile->destroy();
        }
    }
    // From here on nexTurn() returns false.
    tray_ = nullptr;
    sprite->dispose();
    sprite->removeChildren();
}

} // namespace ormelin
