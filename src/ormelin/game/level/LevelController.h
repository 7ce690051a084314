#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/model/Cell.h"
#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Singleton.h"
#include "platform/core/Value.h"

namespace ormelin {

class LevelEnding;
class LevelModel;
class LevelProgress;
class LevelsModel;
class LevelView;
class MobileLevelDataView;
class MobileLevelDetailView;
class SeventhSlot;

// Owns the level list and the level being played: its detail window, its view and its panel. LevelProgress does the
// counting for it, and LevelEnding the end test.
class LevelController : public Singleton<LevelController> {
public:
    static constexpr int LAST_GAME_LEVEL = LevelData::DEFAULT_MAX_LEVEL;

    explicit LevelController(Key key);
    ~LevelController() override;

    // From a section's list of levels.
    void setData(const Value& levels);
    // With `isStored` new levels write their records to the device's store.
    void setUserInitData(const List& entries, bool isStored = false);
    std::string getIDByNumber(int number) const;

    // Opens the detail window of a level once the map is not locked; closes the one that is open.
    void showDetail(const std::string& levelID);
    void destroyDetail();
    // Reads the current level's file, and applies it to the model. A file that cannot be read is reported by name and
    // the player is shown the error window, which unlocks the map as it closes; that gives null.
    void loadLevel(const Callback<>& callback);
    std::shared_ptr<LevelModel> addDetailsToCurrentLevel();

    // Starts a play of the current level, for one life.
    void initLevel();
    // Takes the level off the screen; and the section's picture behind it.
    void destroy();
    void destroyBG();
    // Once the level's screen is gone: drops its file and its board's layout, which are read again when the level is
    // chosen again.
    void forgetLevel();
    // Closes the powers menu of the level screen, if it is open.
    void closePowersMenu();
    // Asks for the purchase of the seventh hand slot, which is granted even if the level is gone by then.
    void buySeventhSlot();

    // What happens on the board. Positions are those of the board's sprite; a change of letters is the empty word.
    void notifyPieceMatch(char letter, Point position);
    void notifyIlusionExplode(Point position);
    // A move begins: whatever number of words it reports, it spends one move. A change of letters is a move too.
    void notifyMoveStart();
    void notifyWordMatch(std::string_view word);
    void notifyObjectFit(Point position);
    void notifyBoxBroken(Point position);
    void addPoints(int amount);
    // Hits the moss or the rocket tile of a cell.
    void destroyRemove(Cell cell);
    // A moss of that many layers was hit. Only its last layer counts.
    void notifyRemoveBroken(Point position, int layers = 1);

    // The end test: wins the level, or leads to the offer to continue, or gives the player the input back.
    void checkLevelEnded(double delay = 0);
    // Until the end test: the move just made has ended the level.
    void holdInput();
    // The answer to the offer. Refusing gives the level up; with `discountHeart` the lost life has yet to be shown.
    void continueGame(bool isAccepted, bool discountHeart = false);
    void showResult(bool allowHeartDiscount);
    // A level is being played, and is neither over (even before its end test) nor about to be lost.
    bool canQuit() const;

    void trackLevelWin(std::string_view levelId);
    void trackLevelLost(std::string_view levelId);
    void trackLevelQuit(std::string_view levelId);

    // Null until the first level is known.
    std::shared_ptr<LevelsModel> model;
    // The level that is shown or played. These three keep their values between levels.
    std::string currentLevelID;
    std::shared_ptr<LevelModel> currLevelModel;
    std::shared_ptr<MobileLevelDataView> data;
    // Null between levels, while it is being built, and while it slides out.
    std::shared_ptr<LevelView> view;
    // Null while no detail window is open.
    std::shared_ptr<MobileLevelDetailView> detail;

    bool isLevelEnded = false;
    // The player left the level through the quit window.
    bool isQuit = false;

private:
    LevelsModel& levels();
    void onLoadDetailComplete();
    void onCloseDetail();
    void requestInstance();
    void startLesson();
    void trackLevelStart();

    std::unique_ptr<LevelProgress> progress_;
    std::unique_ptr<LevelEnding> ending_;
    std::unique_ptr<SeventhSlot> seventhSlot_;
    Scope whileDetailOpen_{this};
    Scope play_{this};
};

} // namespace ormelin
