/*
 * Assembles the panel over the board from its parts and passes each new value to the part that
 * shows it. A panel can be built early by prepare and is handed out by create if the level would
 * still look the same, or else built anew. The stars view exists on boss levels too, because it
 * counts the stars, while the boss view and the goal counters exclude each other. After destroy
 * the parts are null, and the refresh methods then do nothing.
 */
#include "ormelin/game/level/data/MobileLevelDataView.h"

#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/MobileLevelDataBossView.h"
#include "ormelin/game/level/data/MobileLevelDataGenericView.h"
#include "ormelin/game/level/data/MobileLevelDataGoalView.h"
#include "ormelin/game/level/data/MobileLevelDataStarsView.h"
#include "ormelin/game/level/data/PanelArt.h"
#include "ormelin/game/level/data/StarFill.h"
#include "ormelin/game/level/goal/LevelChallengeType.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/timer/TimerUtil.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double SCORE_FONT_SIZE = 14;
constexpr double SCORE_TOP = 36;
constexpr double SCORE_HEIGHT = 19;

// Between two goal counters, as a share of the width of one.
constexpr double GOAL_GAP = 0.2;

constexpr int FIRST_LEVEL_WITH_WARNING = 5;
constexpr int FEW_MOVES = 3;
constexpr int FEW_SECONDS = 10;
constexpr double HIDE_SECONDS = 1;
// In step with the top bar.
constexpr double MAKE_ROOM_SECONDS = 0.6;

// Only the English label is short enough to stand whole.
std::string limitLabel(const LevelModel& level)
{
    const std::string label = LevelChallengeType::getTextByType(level.challengeType);
    // In other languages the label is cut at its first space, so a label "A B" shows as "A".
    return LanguageData::LANGUAGE == "en" ? label : text::split(label, " ").front();
}

} // namespace

void MobileLevelDataView::prepare(const std::shared_ptr<LevelModel>& level)
{
    // One prepared panel is held at a time, and a second call discards the first even if it was
    // never used.
    DestroyUtil::destroy(prepared_);
    prepared_ = std::make_shared<MobileLevelDataView>();
    prepared_->build(level);
    preparedLooks_ = looksOf(*level);
}

std::shared_ptr<MobileLevelDataView> MobileLevelDataView::create(const std::shared_ptr<LevelModel>& level)
{
    // Emptying the slot gives the panel to this caller alone, and the next create cannot hand out
    // the same one.
    auto panel = std::exchange(prepared_, nullptr);
    // The model must be the same object, and must still have the looks it was built with, since a
    // file or a change of language may come between prepare and create.
    if (!panel || panel->level_ != level || preparedLooks_ != looksOf(*level)) {
        DestroyUtil::destroy(panel);
        panel = std::make_shared<MobileLevelDataView>();
        panel->build(level);
    }
    GpuGlobal::CONTAINER->addChild(panel->sprite);
    return panel;
}

std::string MobileLevelDataView::looksOf(const LevelModel& level)
{
    // Holds what build draws from the level and the language, so a new field on the panel has to
    // be added here or a prepared panel could show its old value. Star points are left out because
    // getStarsScaleByPoints reads them from the level each time.
    std::string looks = fmt::format("{} {} {} {} {} {} {}", LanguageData::LANGUAGE, level.number, level.isBoss(),
                                    level.isBigBoss(), level.wordSize, level.challengeType, level.challengeValue);
    for (const LevelGoalModel& goal : level.vGoals) {
        looks += fmt::format(" {}:{}:{}", goal.type, goal.letter, goal.amount);
    }
    return looks;
}

MobileLevelDataView::~MobileLevelDataView()
{
    destroy();
}

void MobileLevelDataView::build(std::shared_ptr<LevelModel> level)
{
    level_ = std::move(level);
    const double scale = LevelMaker::UI_SCALE_PCT;

    sprite = gpu::Sprite::create();
    const int width = toInt(PanelArt::add(*sprite, "mcMobileLevelData", scale)->width());
    // Centres the panel; inside it the limit is centred at a quarter of the width, the goals
    // around the half and the stars at three quarters. With a width of 400 on a stage of 800, x is
    // 200 and the three centres are 100, 200 and 300.
    sprite->setX(halfOf(StageUtil::STAGE_WIDTH) - halfOf(width));

    stars = std::make_shared<MobileLevelDataStarsView>(sprite, width / 2 + width / 4, scale, level_->isBoss());
    if (level_->isBoss()) {
        // The first goal's amount is the points that beat the boss. at() throws std::out_of_range
        // for a boss level without goals.
        energy =
            std::make_shared<MobileLevelDataBossView>(*sprite, level_->vGoals.at(0).amount, level_->isBigBoss(), scale);
    } else {
        createGoalCounters(width, scale);
    }
    challenge = std::make_shared<MobileLevelDataGenericView>(*sprite, width / 4, scale, limitLabel(*level_),
                                                             level_->challengeValue);
    // Comes after the stars and the boss view, whose places it measures.
    createScore(scale);
}

void MobileLevelDataView::createGoalCounters(int panelWidth, double scale)
{
    const auto& goals = level_->vGoals;
    for (size_t index = 0; index < goals.size(); ++index) {
        // A points goal gets no counter, as the score already shows it. It still counts in index
        // and size, so a goal listed after it stands on the right.
        if (goals[index].type == LevelGoalType::POINTS) {
            continue;
        }
        const auto counter = std::make_shared<MobileLevelDataGoalView>(goals[index], level_->wordSize, scale);
        const double width = counter->sprite->width();
        // Offsets run from the panel's middle to the counter's left edge. For a width of 100, a
        // single goal gets -50, and two get -110 and 10, which leaves a gap of 20.
        const double offset =
            goals.size() == 1 ? -PanelArt::half(width) : width * (index == 0 ? -1 - GOAL_GAP / 2 : GOAL_GAP / 2);
        counter->sprite->setX(std::round(halfOf(panelWidth) + offset));
        sprite->addChild(counter->sprite);
        // Filed under the type, which is what refreshGoal is given to find it by.
        goals_[goals[index].type] = counter;
    }
}

void MobileLevelDataView::createScore(double scale)
{
    const Rect bar = stars->image->bounds();
    // On a boss level the stars are out of sight, so the score goes under the boss bar instead.
    const Rect box =
        energy ? energy->scoreBox() : Rect{bar.x, bar.y + SCORE_TOP * scale, bar.width, SCORE_HEIGHT * scale};
    score_ = gpu::TextField::create(box.width, box.height, "0", "fontGamePlayUI4", SCORE_FONT_SIZE * scale);
    score_->setPosition(box.x, box.y);
    score_->setTouchable(false);
    sprite->addChild(score_);
}

void MobileLevelDataView::refreshGoal(std::string_view value, std::string_view goalType)
{
    // Types without a counter, such as points, are passed over.
    if (const auto counter = goals_.find(goalType); counter != goals_.end()) {
        counter->second->refreshValue(value);
    }
}

void MobileLevelDataView::refreshPoints(int value)
{
    if (energy) {
        energy->refreshValue(value);
    }
    if (score_) {
        score_->setText(std::to_string(value));
    }
}

void MobileLevelDataView::refreshStars(int points)
{
    if (!stars) {
        return;
    }
    if (const double fill = getStarsScaleByPoints(points); fill > 0) {
        stars->refreshMaskScale(fill);
    }
}

void MobileLevelDataView::refreshChallenge(std::string_view value, int levelNumber, bool isGameOver)
{
    if (!challenge) {
        return;
    }
    challenge->refreshValue(value);
    // The end of the game comes before the test for few moves, or the last value of 0 would turn
    // the warning on.
    if (isGameOver) {
        challenge->desactiveWarning();
    } else if (levelNumber >= FIRST_LEVEL_WITH_WARNING && isRunningOut(value)) {
        challenge->activeWarning();
    }
}

bool MobileLevelDataView::isRunningOut(std::string_view value) const
{
    // A time limit arrives as clock text and has to be turned into seconds; 10 seconds already
    // warn. For other limits the text is a plain number, where 3 warns and 4 does not.
    return level_->challengeType == LevelChallengeType::TIME ? TimerUtil::getSecondsByText(value) <= FEW_SECONDS
                                                             : toInt(value) <= FEW_MOVES;
}

double MobileLevelDataView::getStarsScaleByPoints(int points) const
{
    // Uses the same formula and goal as the boss bar, so the stars and the bar agree on how far
    // the boss is beaten.
    return level_->isBoss() ? StarFill::ofBoss(points, level_->vGoals.at(0).amount)
                            : StarFill::ofPoints(points, level_->vStarPoints);
}

int MobileLevelDataView::getStarsAmount() const
{
    // Falls to 0 once destroy has run, so the result has to be read before that.
    return stars ? stars->amount : 0;
}

void MobileLevelDataView::makeRoom(double height)
{
    // Ignored after hide, because a new tween of y would bring the panel back into view.
    if (sprite && !isHidden_) {
        Tween::to(this, sprite, MAKE_ROOM_SECONDS).y(height).ease(ease::quintOut);
    }
}

void MobileLevelDataView::hide()
{
    isHidden_ = true;
    if (sprite) {
        // Minus its own height puts the lower edge at the top of its layer.
        Tween::to(this, sprite, HIDE_SECONDS).y(-sprite->height()).ease(ease::quintInOut);
    }
}

void MobileLevelDataView::setIndex()
{
    if (sprite) {
        sprite->bringToFront();
    }
}

void MobileLevelDataView::destroy()
{
    // Callbacks are dropped first, before the parts they could reach are released. The destructor
    // runs this method as well.
    dropCallbacks();
    stars = nullptr;
    energy = nullptr;
    challenge = nullptr;
    score_ = nullptr;
    goals_.clear();
    DestroyUtil::remove(sprite);
}

} // namespace ormelin
