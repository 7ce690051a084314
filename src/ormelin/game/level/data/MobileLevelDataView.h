#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;
class MobileLevelDataBossView;
class MobileLevelDataGenericView;
class MobileLevelDataGoalView;
class MobileLevelDataStarsView;

// The panel across the top of a level: moves, goals, stars and score, or the boss in place of goals and stars.
// One is built for every play. Held by shared_ptr; letting go of it takes it off the screen.
class MobileLevelDataView : public Owner {
public:
    // Builds the panel of a level ahead, off the screen, for create() to put up when the level is built.
    static void prepare(const std::shared_ptr<LevelModel>& level);
    // The panel of the level on the screen: the one built ahead when it shows the same, else a new one.
    static std::shared_ptr<MobileLevelDataView> create(const std::shared_ptr<LevelModel>& level);

    ~MobileLevelDataView() override;

    // The value reads "current/amount". A type without a counter is ignored.
    void refreshGoal(std::string_view value, std::string_view goalType);
    void refreshPoints(int value);
    void refreshStars(int points);
    void refreshChallenge(std::string_view value, int levelNumber, bool isGameOver);

    double getStarsScaleByPoints(int points) const;

    // Final as soon as refreshStars() returns, while the bar is still filling.
    int getStarsAmount() const;

    // Moves down under a top bar of this height, or back up with 0. A hidden panel stays away.
    void makeRoom(double height);

    // Slides out; the values stay.
    void hide();
    void setIndex();
    void destroy();

    // All null until built and after destroy(). Only a boss level has `energy`.
    SpritePtr sprite;
    std::shared_ptr<MobileLevelDataStarsView> stars;
    std::shared_ptr<MobileLevelDataBossView> energy;
    std::shared_ptr<MobileLevelDataGenericView> challenge;

private:
    // All that a new panel shows of the level.
    static std::string looksOf(const LevelModel& level);
    void build(std::shared_ptr<LevelModel> level);
    void createGoalCounters(int panelWidth, double scale);
    void createScore(double scale);
    bool isRunningOut(std::string_view value) const;

    std::shared_ptr<LevelModel> level_;
    std::shared_ptr<gpu::TextField> score_;
    std::map<std::string, std::shared_ptr<MobileLevelDataGoalView>, std::less<>> goals_;
    bool isHidden_ = false;

    static inline std::shared_ptr<MobileLevelDataView> prepared_;
    static inline std::string preparedLooks_;
};

} // namespace ormelin
