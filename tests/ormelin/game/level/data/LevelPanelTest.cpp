/*
 * Checks the panel that shows points, stars, goals and remaining moves during a level, and the
 * fill of its star bar. The fixture starts the engine, resources and sound, open builds a panel in
 * a chosen language, and score feeds it points and lets time run. Star counts change at once while
 * sounds and animations follow later, so the waits between the steps are part of what is tested.
 */
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/MobileLevelDataBossView.h"
#include "ormelin/game/level/data/MobileLevelDataGenericView.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/data/StarFill.h"
#include "ormelin/gpu/GpuGame.h"
#include "ormelin/language/LanguageController.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Engine.h"
#include "support/HostTest.h"
#include "velloqengine/net/content/ResourceManager.h"

using namespace ormelin;

namespace {

TEST(StarFill, EachThresholdGivesItsStarAndTheFillJumpsJustAboveIt)
{
    struct Case {
        int points;
        double fill;
        int stars;
    };
    // Each section fills by the points over its own threshold, counted from zero, and that makes
    // the jump: 400 gives 0.5, but 401 gives 0.5 + 0.2 * 401 / 600 = 0.6337. Results are rounded
    // to four places, which the tolerance relies on.
    for (const auto [points, fill, stars] : std::vector<Case>{{0, 0, 0},
                                                              {200, 0.25, 0},
                                                              {399, 0.4988, 0},
                                                              {400, 0.5, 1},
                                                              {401, 0.6337, 1},
                                                              {600, 0.7, 2},
                                                              {601, 0.8717, 2},
                                                              {700, 0.9, 3},
                                                              {701, 1, 3}}) {
        const double actual = StarFill::ofPoints(points, std::array{400, 600, 700});
        EXPECT_NEAR(actual, fill, 1e-9) << points;
        EXPECT_EQ(StarFill::starsAt(actual), stars) << points;
    }
    // 550 lies between the first two thresholds but above the third, 500, and so fills the bar.
    EXPECT_EQ(StarFill::ofPoints(550, std::array{400, 600, 500}), 1) << "the third threshold decides first";
}

struct LevelPanel : support::HostTest {
    LevelPanel()
    {
        StageUtil::init();
        gpu::Engine::setRoot(GpuGame::create());
        ResourceManager::getInstance().init();
        SoundController::getInstance().init();
    }

    static std::shared_ptr<LevelModel> makeLevel(int number, std::vector<LevelGoalModel> goals)
    {
        auto level = std::make_shared<LevelModel>();
        level->number = number;
        level->vGoals = std::move(goals);
        level->vStarPoints = {400, 600, 700};
        level->challengeType = "plays";
        level->challengeValue = 14;
        return level;
    }

    // The language is set before the panel is made, because its labels are looked up in it.
    void open(int number, std::vector<LevelGoalModel> goals, std::string_view language = "en")
    {
        LanguageController::getInstance().init(language, {});
        driver.wait(0.5);
        panel = MobileLevelDataView::create(makeLevel(number, std::move(goals)));
    }

    void score(int points, double seconds)
    {
        panel->refreshPoints(points);
        panel->refreshStars(points);
        driver.wait(seconds);
    }

    // Whole texts are compared, so looking for "9" does not find "900".
    bool shows(std::string_view text) const { return std::ranges::count(driver.texts(), text) > 0; }
    auto heard(std::string_view sound) { return std::ranges::count(driver.sounds(), sound); }

    std::shared_ptr<MobileLevelDataView> panel;
};

TEST_F(LevelPanel, StarsCountAtOnceSoundOnceAndOutlastTheSlide)
{
    open(1, {{"boxes", "", 5}});
    // Called without letting time pass: both stars count already, but their sounds are still to
    // come.
    panel->refreshStars(600);
    EXPECT_EQ(panel->getStarsAmount(), 2);
    EXPECT_EQ(heard("sEarnStar"), 0);

    driver.wait(2);
    // The same score reported again must not sound its stars again, so the total stays at two. The
    // third star has a sound of its own.
    score(600, 2);
    EXPECT_EQ(heard("sEarnStar"), 2);
    score(700, 2);
    EXPECT_EQ(heard("s3Stars"), 1);

    panel->hide();
    driver.wait(1.1);
    EXPECT_LE(panel->sprite->bounds().bottom(), 0);
    EXPECT_EQ(panel->getStarsAmount(), 3);
}

TEST_F(LevelPanel, ThePanelBuiltAheadIsTakenOnlyWhileItShowsWhatANewOneWould)
{
    LanguageController::getInstance().init("en", {});
    const auto level = makeLevel(3, {{"boxes", "", 5}});
    MobileLevelDataView::prepare(level);
    EXPECT_FALSE(shows("0/5")) << "built off the screen";
    const auto ahead = MobileLevelDataView::create(level);
    EXPECT_TRUE(shows("0/5"));
    ahead->destroy();

    MobileLevelDataView::prepare(level);
    // The panel built ahead shows 14 moves, so after this change it no longer fits and a new one
    // has to replace it. The first panel is still held, so its address cannot be reused and the
    // comparison of pointers is reliable.
    level->challengeValue = 9;
    const auto changed = MobileLevelDataView::create(level);
    EXPECT_NE(changed, ahead);
    EXPECT_TRUE(shows("9"));
    EXPECT_FALSE(shows("14"));
}

TEST_F(LevelPanel, GoalCountersFollowTheirOwnTypeUntilTheyAreMet)
{
    open(7, {{"points", "", 900}, {"boxes", "", 5}}, "pt");
    EXPECT_TRUE(shows("jogadas"));
    // A points goal has no counter of its own, neither at the start nor after a refresh.
    EXPECT_FALSE(shows("0/900"));

    panel->refreshGoal("3/900", "points");
    panel->refreshGoal("2/5", "boxes");
    EXPECT_TRUE(shows("2/5"));
    EXPECT_FALSE(shows("3/900"));

    // A goal that is met loses its counter within about a second, and a later refresh must not
    // bring it back.
    panel->refreshGoal("5/5", "boxes");
    driver.wait(1.1);
    panel->refreshGoal("6/5", "boxes");
    EXPECT_FALSE(shows("5/5") || shows("6/5"));
}

TEST_F(LevelPanel, TheMovesWarningStartsAtThreeMovesFromLevelFive)
{
    open(5, {{"boxes", "", 5}});
    // The moves arrive as text. The warning needs level 5 or higher and at most 3 moves, and a
    // level that is over does not warn.
    const auto warns = [&](std::string_view moves, int level, bool isOver) {
        panel->refreshChallenge(moves, level, isOver);
        return panel->challenge->isWarningActive();
    };
    EXPECT_FALSE(warns("1", 4, false));
    EXPECT_FALSE(warns("4", 5, false));
    EXPECT_TRUE(warns("3", 5, false));
    EXPECT_FALSE(warns("0", 5, true));
}

TEST_F(LevelPanel, ABossWeakensAndItsHiddenStarsCountBeforeTheySound)
{
    using Pose = MobileLevelDataBossView::Pose;
    // The steps below are shares of 2800: 1400 is 50%, 1960 is 70%, 2240 is 80% and 2520 is 90%.
    // Stars follow these shares and not the level's own thresholds, by which 1960 points would
    // already give 3 stars instead of 2.
    open(10, {{"points", "", 2800}});

    score(1400, 0.5);
    EXPECT_EQ(panel->energy->pose(), Pose::hit);
    // The first hit is now 1.1 seconds old and the second 0.6, so a pose restarted by the second
    // would still show.
    score(1960, 0.6);
    EXPECT_EQ(panel->energy->pose(), Pose::rest) << "a second hit does not prolong the first";
    driver.wait(1);
    EXPECT_EQ(panel->getStarsAmount(), 2);
    EXPECT_EQ(heard("sEarnStar"), 1);

    score(2240, 0.5);
    EXPECT_EQ(panel->energy->pose(), Pose::worried);
    score(2520, 2);
    EXPECT_EQ(panel->getStarsAmount(), 3);
    EXPECT_EQ(heard("s3Stars"), 0);

    // The third star counted at 2520 without its sound, which comes only once the boss is beaten.
    score(2800, 10);
    EXPECT_EQ(panel->energy->pose(), Pose::beaten);
    EXPECT_EQ(heard("s3Stars"), 1);
}

TEST_F(LevelPanel, APanelThatIsLetGoLeavesNothingBehind)
{
    open(20, {{"points", "", 2800}});
    // The wait is short so that the star sounds are still pending when the panel is released. The
    // 7 seconds after that give leftover timers the chance to run, and they must neither play a
    // sound nor put anything on the stage.
    score(2800, 0.1);
    panel = nullptr;
    driver.wait(7);
    EXPECT_EQ(GpuGlobal::CONTAINER->numChildren(), 0);
    EXPECT_EQ(heard("sEarnStar"), 0);
}

} // namespace
