#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"
#include "platform/core/Lifetime.h"

namespace ormelin {

class LevelModel;
class MobileLevelActionsView;
class MobileLevelBagView;
class MobileLevelGridView;
class MobilePieceSpot;
class PieceFrogController;

// The board and the hand of the level being played.
class LevelView : public Owner {
public:
    // The position of the first hand slot.
    static inline int PIECE_START_X = 314;
    static inline int PIECE_START_Y = 594;

    static std::shared_ptr<LevelView> create(std::shared_ptr<LevelModel> level);
    // Slides out, keeping itself alive, and then destroys itself.
    void hide();

    // Deals until the hand is full.
    void createPieces();
    void cleanSpot();
    void resetBombs();
    void resetTimer();
    void createArrow();
    void destroyArrow();

    // Brings in the first hand and the tiles of the layout.
    void doFirstAnimation();
    // After a win: turns the moves left into bonus tiles and scores them, then has the result shown.
    void checkExtraPlays();

    // Discards the hand, but for its illusions, and runs a turn without a word.
    void onClickChange();
    // Returns every tile of the open move to its hand slot, the extra tiles or the pouch.
    void recallPieces();
    // One more extra tile, flying in from a stage point. A space is a blank, and no letter draws one.
    void addExtraPiece(Point start, std::string_view letter = "", bool isIllusion = false);
    // Opens the pouch, in place of one that is open.
    void createBag();

    std::shared_ptr<MobileLevelGridView> grid;
    std::shared_ptr<MobileLevelActionsView> actions;
    std::shared_ptr<MobileLevelBagView> bag;
    std::shared_ptr<PieceFrogController> frog;
    std::vector<std::shared_ptr<MobilePieceSpot>> vSpot;

    Pieces vPieces;
    Pieces vPiecesExtra;
    Pieces vPiecesGrid;
    PiecePtr pieceMove;
    // The number of board tiles when the open move began.
    int lastPiecesGridLenght = 0;
    int turn = 0;
    // The gap between hand slots.
    double space = 0;
    // A change spends no move and no letters of the bag.
    bool isChangeFree = false;
    bool isExplodingSpecials = false;
};

} // namespace ormelin
