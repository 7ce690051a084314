/*
 * Keeps a tile's sprite in step with its state. Setters change flags, look() turns the flags into
 * one look, and createImage() swaps in a pooled image for it, so a changed flag stays unseen until
 * createImage() runs. Position and fades are tweens on `piece`, the container, while layOut()
 * sizes the image inside it. Steps that need an image or the level view retry through delayedCall
 * until it exists. destroy() drops those pending calls and sets the flag that later operations
 * test.
 */
#include "ormelin/game/level/piece/PieceView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Settings.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/goal/LevelGoalUtil.h"
#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/piece/MobilePieceScore.h"
#include "ormelin/game/level/piece/PieceBomb.h"
#include "ormelin/game/level/piece/PieceBox.h"
#include "ormelin/game/level/piece/PieceDrag.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"
#include "ormelin/game/level/piece/ScoreColor.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/google/AchievementsController.h"
#include "ormelin/pool/PoolController.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr int BOX_POINTS = 250;
constexpr int OBSTACLE_FACTOR = 2;
constexpr int CONTINUE_BOMB_MOVES = 2;

constexpr double STEP_DELAY = 0.1;
constexpr double SIZE_RETRY = 1.0 / 32;
constexpr double RESIZE_SECONDS = 0.4;
constexpr double RETURN_SECONDS = 0.4;
constexpr double MOVE_SECONDS = 0.6;
constexpr double DROP_DELAY = 0.2;
constexpr double HAT_FALL_SECONDS = 1;
constexpr double ILLUSION_FADE_SECONDS = 0.25;
constexpr double BLINK_SECONDS = 1.25;
// How far the highlight reaches beyond the cell, in units of the art.
constexpr double GLOW_UNITS = 12;
constexpr double BONUS_SCORE_SHIFT = 7;

LevelController& levels()
{
    return LevelController::getInstance();
}

} // namespace

PiecePtr PieceView::create(char letter, MoveHandler onMove, ReleaseHandler onRelease)
{
    auto tile = std::make_shared<PieceView>(letter);
    GpuGlobal::CONTAINER->addChild(tile->piece);
    if (onMove && onRelease) {
        tile->drag_ = std::make_unique<PieceDrag>(*tile, std::move(onMove), std::move(onRelease));
    }
    return tile;
}

PieceView::PieceView(char firstLetter)
    : piece(gpu::Sprite::create()),
      isJoker(firstLetter == BLANK || firstLetter == USED_BLANK), size_{double(LevelData::SCALE_NORMAL),
                                                                        double(LevelData::SCALE_NORMAL)}
{
    letter = firstLetter;
}

PieceView::~PieceView()
{
    // The image belongs to the pool, so it goes back before the sprite that held it is disposed
    // of.
    releaseImage();
    piece->dispose();
}

void PieceView::destroy()
{
    // Tested and set in one step, so a second or nested call ends here.
    if (std::exchange(isDestroyed_, true)) {
        return;
    }
    // Dropping callbacks, or release() at the end, may let go of the last reference; this one
    // keeps the object valid until the function returns.
    const auto self = sharedFrom(this);
    dropCallbacks();
    removeEvents();
    bomb_.reset();
    box_.reset();
    releaseImage();
    highlight_ = nullptr;
    piece->dispose();
    piece->removeChildren();
    release();
}

void PieceView::turnToIlusion()
{
    isIlusion = true;
}

void PieceView::createHat()
{
    isHolePiece = true;
    isHat = true;
}

void PieceView::createHole()
{
    isHolePiece = true;
}

void PieceView::turnToGoldComplete()
{
    isGold = true;
}

void PieceView::setStartedOnGrid()
{
    isStartedOnGrid = true;
    // Before the first createImage() there is nothing to redraw, and that call will pick up the
    // flag.
    if (image) {
        createImage();
    }
}

// The order of the tests is the priority: hat or hole, then gold, then target, bomb, illusion, and
// playable last. A tutorial target that also holds a bomb therefore looks like a target. A
// multiplier of 1 and a negative countdown both become 0.
PieceLook PieceView::look() const
{
    using Face = PieceLook::Face;
    if (isHolePiece) {
        return {isHat ? Face::hat : Face::hole};
    }
    if (isGold) {
        return {Face::gold, letter, 0, 0, isStartedOnGrid};
    }
    Face face = isPlayable_ ? Face::playable : Face::plain;
    if (isTarget_) {
        face = Face::target;
    } else if (bomb_) {
        face = isIlusion ? Face::ilusionBomb : Face::bomb;
    } else if (isIlusion) {
        face = Face::ilusion;
    }
    return {face, letter, std::max(countdown_, 0), multiplier > 1 ? multiplier : 0, isStartedOnGrid};
}

void PieceView::createImage()
{
    if (isDestroyed_ || box_) {
        return;
    }
    const PieceLook wanted = look();
    // An unchanged id keeps the current image and only lays it out again, which makes repeated
    // calls cheap.
    if (std::string wantedId = wanted.id(); !image || wantedId != imageId_) {
        releaseImage();
        imageId_ = std::move(wantedId);
        image = PoolController::getInstance().lend(imageId_, [&] { return gpu::Image::create(wanted.texture()); });
        // A pooled image may still have the alpha its last user left, such as 0 from a fade.
        image->setAlpha(1);
        image->setVisible(true);
        piece->addChildAt(image, highlight_ ? 1 : 0);
    }
    layOut(size_);
}

void PieceView::releaseImage()
{
    // Moving the pointer out leaves `image` null. The tweens must end before the image returns to
    // the pool, or an old fade would go on changing it on the next tile that borrows it.
    if (const auto released = std::move(image)) {
        Tween::killTweensOf(released);
        released->removeFromParent();
        PoolController::getInstance().releaseObject(imageId_, released);
    }
}

void PieceView::layOut(Point size)
{
    // Stored even without an image, so that createImage() can apply it later.
    size_ = size;
    if (image) {
        image->setSize(size.x, size.y);
    }
    if (bomb_) {
        bomb_->layOut(size.x);
    }
}

void PieceView::makeTutorial()
{
    isTarget_ = true;
    createImage();
    // The blink runs on `piece`, not on the image, so a change of look does not stop it.
    Tween::to(this, piece, BLINK_SECONDS).alpha(0).ease(ease::linear).yoyo(Tween::FOREVER);
}

void PieceView::addPlayableEffect()
{
    setPlayable(true);
}

void PieceView::removePlayableEffect()
{
    setPlayable(false);
}

void PieceView::setPlayable(bool isPlayable)
{
    // Without an image the flag is left as it was. With one, the exchange lets only real changes
    // through, so a second call with true cannot make another highlight and lose the first.
    if (!image || isPlayable == std::exchange(isPlayable_, isPlayable)) {
        return;
    }
    if (isPlayable) {
        highlight_ = BoardArt::image("mcValidWord");
        highlight_->setPosition(Point{-1, -1} * BoardArt::toPixels(GLOW_UNITS));
        highlight_->setTouchable(false);
        piece->addChildAt(highlight_, 0);
    } else {
        std::exchange(highlight_, nullptr)->dispose();
    }
    createImage();
}

void PieceView::refreshIlusion(char newLetter)
{
    if (!image) {
        return;
    }
    Tween::to(this, image, ILLUSION_FADE_SECONDS).alpha(0);
    // Not the fade's completion, which a change of look would take away.
    const auto fadeIn = [this, newLetter] {
        // The tile may have stopped being an illusion during the fade; it then keeps its letter
        // and just fades back in.
        if (isIlusion) {
            letter = newLetter;
        }
        createImage();
        // If the look did not change, createImage() kept the same image with its fade-out, which
        // could still pull against the fade-in.
        Tween::killTweensOf(image);
        image->setAlpha(0);
        Tween::to(this, image, ILLUSION_FADE_SECONDS).alpha(1).ease(ease::quintIn);
    };
    delayedCall(ILLUSION_FADE_SECONDS, {this, fadeIn});
}

void PieceView::resetJoker()
{
    if (isJoker) {
        letter = BLANK;
    }
    removePlayableEffect();
    // Needed even after removePlayableEffect(), which does nothing for a tile that was not
    // highlighted.
    createImage();
}

void PieceView::turnToGold()
{
    if (isDestroyed_) {
        return;
    }
    const Point center = faceBounds().center();
    if (std::exchange(isIlusion, false)) {
        levels().notifyIlusionExplode(center);
    }
    bomb_.reset();
    turnToGoldComplete();
    removePlayableEffect();
    createImage();
    // Scored one step later; destroy() within that time drops the call, and no points are given.
    delayedCall(STEP_DELAY, {this, &PieceView::createScore});
    levels().notifyPieceMatch(letter, center);
    LevelGoalUtil::checkAndShowPieceMatch(*this);
}

// A box is worth a fixed 250. Any other tile has its letter value, doubled if an obstacle lies on
// its cell, and that obstacle is removed here as well. The multiplier comes last: a letter worth 3
// on an obstacle with multiplier 2 gives 3 * 2 * 2 = 12.
void PieceView::createScore()
{
    if (isDestroyed_) {
        return;
    }
    LevelController& controller = levels();
    Color color = isIlusion ? ScoreColor::ILUSION_SCORE : ScoreColor::NORMAL_SCORE;
    score = PieceScoreValue::getScoreByChar(letter);
    if (isBox) {
        score = BOX_POINTS;
        color = ScoreColor::BOX_SCORE;
    } else if (const auto obstacle = controller.currLevelModel->getFirstStationaryObstacleByGrid(grid)) {
        score *= OBSTACLE_FACTOR;
        color = obstacle->isRocket() ? color : ScoreColor::MUSGO_SCORE;
        controller.destroyRemove(grid);
    }
    score *= multiplier;
    controller.addPoints(score);

    // The points are already added; only the floating number needs a parent to appear in.
    if (gpu::Sprite* parent = piece->parent()) {
        const Point shift{controller.isLevelEnded ? BONUS_SCORE_SHIFT : 0, 0};
        const bool hasLesson = TutorialController::getInstance().hasTutorial(toInt(controller.currentLevelID));
        MobilePieceScore::create(cellCenter() + shift, score, color, hasLesson, sharedFrom(parent));
    }
}

void PieceView::hideAndScore()
{
    Tween::to(this, piece, MOVE_SECONDS).alpha(0).ease(ease::quintOut);
    createScore();
}

void PieceView::turnToBomb(int moves, bool asIlusion)
{
    if (!isDestroyed_) {
        // An illusion stays one when it becomes a bomb, so resetBomb() need not pass the flag on.
        isIlusion = isIlusion || asIlusion;
        bomb_ = std::make_unique<PieceBomb>(*this, moves);
        createImage();
    }
}

void PieceView::resetBomb()
{
    if (bomb_ && !bomb_->hasExploded()) {
        // Replaces the bomb with a new one: a countdown of 3 starts again at 5.
        turnToBomb(countdown_ + CONTINUE_BOMB_MOVES);
    }
}

void PieceView::checkBomb()
{
    if (bomb_ && !isGold) {
        // Keeps the tile valid until tick() returns, even if the explosion drops it from its
        // lists.
        const auto self = sharedFrom(this);
        bomb_->tick();
    }
}

void PieceView::addBox(int level)
{
    isBox = true;
    if (!box_ && !isDestroyed_) {
        // While box_ exists createImage() does nothing, so the letter stays hidden and the box is
        // all that shows.
        releaseImage();
        size_ = Point{1, 1} * LevelData::SCALE_GRID;
        box_ = std::make_unique<PieceBox>(*piece, level > 1);
    }
}

bool PieceView::unbox()
{
    // A true unchain() means that the chain took the hit, so the box holds until another one.
    if (!isBox || !box_ || box_->unchain()) {
        return false;
    }
    // Must come before isBox is cleared, because createScore() reads it to award the box points.
    createScore();
    isBox = false;
    boxBroken = true;
    SoundController::getInstance().playSoundFX("sBoxBreak");
    // The caller unlists the tile at once, so it has to hold itself until the shattering ends in
    // destroy().
    keepAlive();
    box_->shatter({this, &PieceView::destroy});
    levels().notifyBoxBroken(cellCenter());
    // It counts even if the level ends, and takes this tile with it, in the meantime.
    delayedCall(STEP_DELAY, {programOwner(), [] { AchievementsController::getInstance().addDestroyedBoxes(1); }});
    return true;
}

void PieceView::refreshSize(int side, bool tween, bool addOnePixel)
{
    if (isDestroyed_ || box_) {
        return;
    }
    if (!image) {
        delayedCall(SIZE_RETRY, {this, [=, this] { refreshSize(side, tween); }});
        return;
    }
    const bool isBoardSize = side == LevelData::SCALE_GRID;
    // A tile on the board is one pixel taller than it is wide; addOnePixel asks for the same at
    // another size.
    const Point target{double(side), side + (isBoardSize || addOnePixel ? 1.0 : 0.0)};
    // Stops a resize still under way, which would otherwise overwrite the new size on its next
    // frame.
    resizing_.dropCallbacks();
    if (tween) {
        // Starts from the current size, so an interrupted resize continues without a jump.
        const auto resize = [this, start = size_, target](double share) { layOut(start + (target - start) * share); };
        Tween::count(&resizing_, 0, 1, RESIZE_SECONDS, resize).ease(ease::quintOut);
    } else {
        layOut(target);
    }
    if (isBoardSize || side == LevelData::SCALE_NORMAL) {
        isGrid = isBoardSize;
    }
}

void PieceView::saveLocation(Point point, bool tween, bool makeHome)
{
    if (isDestroyed_) {
        return;
    }
    if (isGrid || isStartedOnGrid) {
        if (!levels().view) {
            // The retry passes the point as it came, before the board's offset is taken, so the
            // offset is subtracted only once.
            delayedCall(Settings::TIME_STEP, {this, [=, this] { saveLocation(point, tween, makeHome); }});
            return;
        }
        point = point - levels().view->grid->min;
    }
    // The first call sets the home even without makeHome; later calls just move the tile.
    if (!firstLocation || makeHome) {
        firstLocation = point;
    }
    if (tween) {
        Tween::to(this, piece, MOVE_SECONDS).position(point).ease(ease::quintOut);
    } else {
        piece->setPosition(point);
    }
}

void PieceView::returnToFirstLocation()
{
    Tween::killTweensOf(piece);
    // Killing the tweens may have stopped firstTween() halfway through its fade, which would leave
    // the tile half transparent.
    if (std::exchange(isAppearing_, false)) {
        piece->setAlpha(1);
    }
    refreshSize(isGrid ? LevelData::SCALE_GRID : LevelData::SCALE_NORMAL);
    if (firstLocation) {
        Tween::to(this, piece, RETURN_SECONDS).position(*firstLocation).ease(ease::quintOut);
    }
}

void PieceView::setGrid(bool isOnBoard)
{
    grid = {};
    isGrid = isOnBoard;
}

void PieceView::refreshHatPosition(int row, double y)
{
    // The row changes at once while the sprite takes a second to fall, so code that reads `grid`
    // already finds the hat on its new row.
    grid.y = row;
    Tween::to(this, piece, HAT_FALL_SECONDS).y(y).ease(ease::quintIn);
}

void PieceView::firstTween(double delay)
{
    if (isDestroyed_) {
        return;
    }
    if (!image && !box_) {
        delayedCall(Settings::TIME_STEP, {this, [this, delay] { firstTween(delay); }});
        return;
    }
    isAppearing_ = true;
    // Both tweens run from a given value to the present one, so a tile hidden by its dealer must
    // first be opaque or it would fade in to nothing. With a delay of 0.1 the fade starts at 0.1 s
    // and the drop at 0.3 s.
    piece->setAlpha(1);
    Tween::from(this, piece, MOVE_SECONDS).y(piece->y() - size_.y).delay(delay + DROP_DELAY).ease(ease::bounceOut);
    Tween::from(this, piece, MOVE_SECONDS).alpha(0).delay(delay).ease(ease::quintOut);
}

bool PieceView::refreshToFirstParent()
{
    return refreshMobileParent(GpuGlobal::CONTAINER);
}

bool PieceView::refreshMobileParent(const SpritePtr& container)
{
    if (isDestroyed_ || piece->parent() == container.get()) {
        return false;
    }
    container->addChild(piece);
    return true;
}

void PieceView::setIndex()
{
    piece->bringToFront();
}

Rect PieceView::faceBounds() const
{
    return {piece->x(), piece->y(), size_.x, size_.y};
}

Point PieceView::cellCenter() const
{
    // Half a board cell rather than half of size_, so the point does not shift during a resize.
    const double half = halfOf(LevelData::SCALE_GRID);
    return piece->position() + Point{half, half};
}

// Without a lesson, or off the board, touches count. In a lesson a board tile ignores them unless
// maxLevel is 2, or is 1 with the turn past 1: maxLevel 1 is blocked on turn 1 and free on turn 2,
// while maxLevel 3 is blocked.
bool PieceView::cannotPlay() const
{
    if (!TutorialController::getInstance().level || !isGrid) {
        return false;
    }
    const int maxLevel = UserDataController::profile().maxLevel();
    const bool isFirstLessonOver = maxLevel == 1 && levels().view && levels().view->turn > 1;
    return !isFirstLessonOver && maxLevel != 2;
}

void PieceView::removeEvents()
{
    if (drag_) {
        drag_->stop();
    }
}

} // namespace ormelin
