#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceLook.h"
#include "ormelin/game/level/piece/PieceModel.h"
#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

#include <optional>

namespace ormelin {

class PieceBomb;
class PieceBox;
class PieceDrag;

// A tile: a letter of the hand, the bonus stack, the pouch or the board, or a box, a hat or a hole. Its owner
// creates it, sets it up, calls createImage(), and in the end destroy(), after which every operation is harmless.
class PieceView : public SelfHeld, public PieceModel {
public:
    // Called every frame of a drag; and as the finger lifts.
    using MoveHandler = Callback<>;
    using ReleaseHandler = Callback<const PiecePtr&>;

    // On top of the lower layer. Only a tile with both handlers can be dragged.
    static PiecePtr create(char letter, MoveHandler onMove = {}, ReleaseHandler onRelease = {});
    explicit PieceView(char firstLetter);
    ~PieceView() override;

    void destroy();
    bool isDestroyed() const { return isDestroyed_; }

    // Kinds. The look follows with the next createImage().
    void turnToIlusion();
    void addMultiplier(int factor) { multiplier = factor; }
    void createHat();
    void createHole();
    // Gold without reports or score.
    void turnToGoldComplete();
    // Marks it as put there by the layout or a rain; a letter then gets its rivets.
    void setStartedOnGrid();
    // A bomb's moves or a pouch's words. None is shown at 0, nor on gold.
    int countdown() const { return countdown_; }
    void setCountdown(int count) { countdown_ = count; }

    // Shows the look that fits its state, at the size that it has.
    void createImage();
    // The dashed, blinking tile by which a lesson shows where a letter goes.
    void makeTutorial();
    void addPlayableEffect();
    void removePlayableEffect();
    // Fades over to another letter.
    void refreshIlusion(char newLetter);
    // A blank forgets its chosen letter.
    void resetJoker();

    // It is part of an accepted word: reports to the goals, and scores a moment later.
    void turnToGold();
    void createScore();
    void hideAndScore();

    void turnToBomb(int moves, bool asIlusion = false);
    bool isBomb() const { return bomb_ != nullptr; }
    // Two more moves; and one fewer, after an accepted word. An exploded tile leaves the level view's lists by itself,
    // and keeps `lastPiecesGridLenght` true.
    void resetBomb();
    void checkBomb();

    // Level 2 is chained.
    void addBox(int level = 1);
    // A hit. True when the box broke: the caller unlists the tile, which destroys itself.
    bool unbox();

    // The board's size also sets `isGrid` and the hand's clears it, but not before there is an image.
    void refreshSize(int side, bool tween = true, bool addOnePixel = false);
    // Moves it. On the board the point is the cell times SCALE_GRID, from which the board's offset is taken.
    void saveLocation(Point point, bool tween = false, bool makeHome = false);
    void returnToFirstLocation();
    // Takes it off its cell.
    void setGrid(bool isOnBoard = false);
    void refreshHatPosition(int row, double y);
    // Drops in and fades in.
    void firstTween(double delay = 0);
    // These keep its local position, and tell whether the parent changed.
    bool refreshToFirstParent();
    bool refreshMobileParent(const SpritePtr& container);
    void setIndex();
    // Of the face, in the parent's space.
    Rect faceBounds() const;

    // Whether it ignores touches, as tiles on the board do in most lessons.
    bool cannotPlay() const;
    void removeEvents();

    // The tile on screen; after destroy() it is empty and has no parent.
    const SpritePtr piece;
    // Null before createImage(), on a box, and after destroy().
    ImagePtr image;

    // Its home: a slot of the hand or the pouch in x, and the position there.
    Cell firstGrid;
    std::optional<Point> firstLocation;
    int multiplier = 1;
    int score = 0;
    const bool isJoker;
    bool isGrid = false;
    bool isStartedOnHand = false;
    bool isExtra = false;
    bool isBag = false;
    // Its pouch is gone, so a return from the board destroys it.
    bool isOrphan = false;
    bool isChange = false;
    bool isTutorialHighlighted = false;

private:
    PieceLook look() const;
    void releaseImage();
    void setPlayable(bool isPlayable);
    void layOut(Point size);
    Point cellCenter() const;

    std::unique_ptr<PieceBomb> bomb_;
    std::unique_ptr<PieceBox> box_;
    std::unique_ptr<PieceDrag> drag_;
    std::string imageId_;
    ImagePtr highlight_;
    Point size_;
    Scope resizing_{this};
    int countdown_ = 0;
    bool isAppearing_ = false;
    bool isTarget_ = false;
    bool isPlayable_ = false;
    bool isDestroyed_ = false;
};

} // namespace ormelin
