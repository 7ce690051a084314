#pragma once

#include "ormelin/game/level/model/CellCode.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/game/level/model/LevelObstacleModel.h"

namespace ormelin {

// One level: what its file says, the player's record on it, and the state of the current play.
class LevelModel {
public:
    virtual ~LevelModel() = default;

    // From an entry of a section's list. With `keepPlay` only the id and the number are taken.
    void deserialize(const Value& entry, bool keepPlay = false);

    // From an entry of the player's record.
    void deserializeUserInitData(const Value& entry);

    // From the level file, in the current language. Throws FormatError, and then changes nothing, for a file
    // without a layout, goals or star thresholds.
    void deserializeDetails(const Value& file);

    // The stars of this play; -1 until first set. More than the best raises the best.
    int stars() const { return stars_; }
    void setStars(int stars);
    int maxStars() const { return maxStars_; }
    virtual void setMaxStars(int stars) { maxStars_ = stars; }
    virtual void refreshMaxPoints(int points);
    bool friendsRequirementUnlocked() const { return friendsRequirementUnlocked_; }
    virtual void setFriendsRequirementUnlocked(bool isUnlocked) { friendsRequirementUnlocked_ = isUnlocked; }

    // The moves left; never below 0.
    int challengeCurrentValue() const { return challengeCurrentValue_; }
    void setChallengeCurrentValue(int moves);

    // Takes up to that many of the scripted letters; a space is a blank.
    std::string getChars(int amount);
    void resetGoalsProgres();

    // A goal with a letter is found only when that letter is asked for. All give null when there is none.
    LevelGoalModel* getGoalByType(std::string_view type, char letter = 0);
    const LevelGoalModel* getGoalByType(std::string_view type, char letter = 0) const;
    LevelGoalModel* addProgressToGoalByType(std::string_view type, int amount, char letter = 0);
    const LevelGoalModel* getGoalByIndex(int index) const;

    // False until the level file has been applied.
    bool goalsAchieved() const;
    bool isGameOver() const;

    // Null when the cell already holds a live obstacle.
    ObstaclePtr addStationaryObstacle(Cell grid, std::string_view type, int layers = 1);

    // The cell's live obstacle, of which there is at most one; else null.
    ObstaclePtr getFirstStationaryObstacleByGrid(Cell grid) const;
    bool hasNonDestroyedObstacleOnGrid(Cell grid) const;

    // Disposes the obstacles' images, and returns to the obstacles of the layout.
    void eraseObstaclesAssets();

    // Lets go of the board of the file once the level is left; applying the file again gives it back.
    void forgetLayout();

    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < col && cell.y < row; }

    // The cell's layout code. What lies off the board is a gap.
    std::string_view codeAt(Cell cell) const;

    // Plain bombs of the layout or the hand, and plain boxes of the layout.
    bool hasBomb() const;
    bool hasBoxes() const;

    int getSectionID() const;

    // Every tenth level is an owl's, every twentieth the big owl's.
    bool isBoss() const { return number % 10 == 0; }
    bool isBigBoss() const { return number % 20 == 0; }

    std::string id;
    int number = 0;

    // The stars held when this play began.
    int initialStars = 0;
    bool hasFriendsRequirement = false;

    // From the level file.
    std::string chars;
    std::vector<std::vector<std::string>> vvLayout;
    int col = 9;
    int row = 9;
    std::vector<LevelGoalModel> vGoals;
    std::vector<int> vStarPoints;
    std::string challengeType;
    int challengeValue = 0;
    int wordSize = 0;
    int rainTurn = 0;
    int rainPieces = 0;
    int rainMultiplier = 1;
    std::string rainType;
    int ninja = 0;
    int frogs = 0;
    int bombTimer = 0;
    int maxBomb = 0;
    int maxBombHand = 0;
    int maxIlusion = 0;
    int maxIlusionHand = 0;
    bool isBombIlusion = false;

    // Destroyed obstacles stay listed until the play ends.
    Obstacles vObstacleModel;

    // Of the current play: the scripted letters, the illusions and the bombs that may still be dealt.
    std::string currentChars;
    int currentIlusion = 0;
    int currentBomb = 0;
    int currentPoints = 0;
    bool bombExploded = false;
    bool timerEnded = false;
    bool wasLost = false;
    std::string levelInstanceId;

    // Plays lost in a row in this run.
    int losts = 0;

protected:
    int maxPoints() const { return maxPoints_; }

private:
    void restoreObstacles();

    std::vector<LevelObstacleModel> layoutObstacles_;
    int stars_ = -1;
    int maxStars_ = 0;
    int maxPoints_ = 0;
    int challengeCurrentValue_ = 0;
    bool friendsRequirementUnlocked_ = false;
};

} // namespace ormelin
