#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class EndBonus;
class HandDealer;
class HintArrow;
class LevelMaker;
class LevelModel;
class LevelTurn;
class MobileLevelActionsView;
class MobileLevelBagView;
class MobileLevelGridView;
class MobilePieceSpot;
class PieceFrogController;
class TileDrop;

// The board and the hand of the level being played. It holds the tiles and the views around them, and leaves the
// work to HandDealer, TileDrop, LevelTurn, HintArrow and EndBonus.
class LevelView : public Owner {
public:
    // The position of the first hand slot.
    static inline int PIECE_START_X = 314;
    static inline int PIECE_START_Y = 594;

    static std::shared_ptr<LevelView> create(std::shared_ptr<LevelModel> level);
    // While the loading screen shows, draws ahead what the level's build would draw, one part a frame, so that the
    // frame of the build only takes it.
    static void prepare(const std::shared_ptr<LevelModel>& level);
    // For a build that comes sooner, within `seconds`, as the first level's at a fresh install: only what the build
    // takes (the board, the action bar and the panel of goals), each on a frame of its own.
    static void prepareBuild(const std::shared_ptr<LevelModel>& level, double seconds);
    explicit LevelView(std::shared_ptr<LevelModel> level);
    ~LevelView() override;
    // Slides out, keeping itself alive, and then destroys itself.
    void hide();

    // Deals until the hand is full.
    void createPieces();
    // Drops in the first hand and the tiles of the layout.
    void doFirstAnimation();
    // A bonus tile flies in from a point of the stage; without a letter it draws one.
    void addExtraPiece(Point root, std::optional<char> letter = {}, bool isIlusion = false);
    // Replaces the pouch. Always true.
    bool createBag();
    void cleanSpot();

    void onClickPlay();
    // First takes the tiles of the open move back.
    void onClickChange();
    void sendWord();

    // Points at Play, or at Change. Without `force` it keeps out of a lesson.
    void createArrow(bool isChange = false, bool force = false);
    void destroyArrow();
    // The player is not idle.
    void resetTimer();

    void resetBombs();
    // After a win: turns the moves left into bonus tiles and scores them, then has the result shown.
    void checkExtraPlays();

    // The tiles put down since the last turn. They are the last of `vPiecesGrid`.
    int openMoveSize() const { return static_cast<int>(vPiecesGrid.size()) - lastPiecesGridLenght; }
    Pieces openMove() const;
    // Unlists a board tile, keeping `lastPiecesGridLenght` true.
    void removeFromBoard(const PiecePtr& tile);
    std::vector<std::string> boardWords() const;
    double slotPitch() const;
    // A lesson dictates where the letters of this turn go.
    bool isPlacementForced() const;
    Point slotPosition(int slot) const;

    const std::shared_ptr<LevelModel> levelModel;
    std::shared_ptr<MobileLevelGridView> grid;
    std::shared_ptr<MobileLevelActionsView> actions;
    std::shared_ptr<MobileLevelBagView> bag;
    std::shared_ptr<PieceFrogController> frog;
    std::vector<std::shared_ptr<MobilePieceSpot>> vSpot;

    // The hand, the bonus stack and the board. A tile of the open move is on the board and in its own list as well.
    Pieces vPieces;
    Pieces vPiecesExtra;
    Pieces vPiecesGrid;
    PiecePtr pieceMove;
    // The number of board tiles when the open move began.
    int lastPiecesGridLenght = 0;
    // Accepted moves.
    int turn = 0;
    // The gap between hand slots.
    double space = 0;
    // While it is set, a Change costs no move.
    bool isChangeFree = false;
    bool isExplodingSpecials = false;

private:
    friend class HandDealer;
    friend class LevelTurn;
    friend class TileDrop;

    void build();
    void layOut();
    void createActions();
    void createLevelGoal();
    void destroy();

    // A tile that the player can drag.
    PiecePtr createTile(char letter);
    void updateActions();
    void validateZoom(const PiecePtr& tile = nullptr);
    void trackTurn() const;

    const std::unique_ptr<HandDealer> dealer_;
    const std::unique_ptr<TileDrop> drop_;
    const std::unique_ptr<LevelTurn> turns_;
    const std::unique_ptr<HintArrow> arrow_;
    const std::unique_ptr<EndBonus> bonus_;
    std::shared_ptr<LevelMaker> levelMaker_;
    // A board that fits the screen zoomed stays so.
    bool startedWithZoom_ = false;
};

} // namespace ormelin
