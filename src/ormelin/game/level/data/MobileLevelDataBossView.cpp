/*
 * Builds the boss part of the panel and runs the owl as a small state machine. refreshValue turns
 * points into a fill from which both the bar's width and the owl's pose follow. animate switches
 * the frame, and scheduleNextPose sets one timer that leads to the next pose, so the owl keeps
 * fidgeting between scores. The timer calls animate again, which closes the loop until the boss is
 * beaten.
 */
#include "ormelin/game/level/data/MobileLevelDataBossView.h"

#include "ormelin/game/level/data/PanelArt.h"
#include "ormelin/game/level/data/StarFill.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Random.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

// In the panel's units; all but the first from the background's corner.
constexpr double TOP = 7;
constexpr Point OWL_PLACE{4, -8};
constexpr Point BIG_OWL_PLACE{6, -8};
constexpr Point TRACK_PLACE{60, 18};
constexpr Point BAR_PLACE{65, 23};
constexpr Point AVATAR_PLACE{160, 28};
constexpr double BAR_WIDTH = 114;
constexpr double SCORE_TOP = 36;
constexpr double SCORE_HEIGHT = 19;

constexpr double FILL_SECONDS = 0.6;
constexpr double WORRIED_FROM = 0.8;
constexpr double HIT_SECONDS = 1;
constexpr double FIDGET_SECONDS = 0.2;

double secondsUntilFidget()
{
    return 1 + 5 * Random::shared().real();
}

} // namespace

MobileLevelDataBossView::MobileLevelDataBossView(gpu::Sprite& parent, int goal, bool isBigBoss, double scale)
    : goal_(goal), scale_(scale)
{
    const Point corner{static_cast<double>(halfOf(StageUtil::STAGE_WIDTH)), TOP * scale};
    const auto at = [&](Point place) { return corner + place * scale; };

    const auto art = vec::Clip::create("mcMobileLevelDataBoss");
    art->text("$text")->setText(std::to_string(goal));
    PanelArt::add(parent, *art, scale, corner);

    const auto poses =
        vec::Clip::create(isBigBoss ? "mcMobileLevelDataBossAnimation02" : "mcMobileLevelDataBossAnimation01");
    owl_ = gpu::MovieClip::create(TextureUtil::getTexturesFromMC(*poses, scale));
    owl_->setPosition(at(isBigBoss ? BIG_OWL_PLACE : OWL_PLACE));
    parent.addChild(owl_);
    // The first timer has to be set here, because animate sets one just when the pose changes and
    // the owl already starts at rest.
    scheduleNextPose();

    PanelArt::add(parent, "mcMobileLevelDataBossBarBG", scale, at(TRACK_PLACE));
    bar_ = PanelArt::createBar("mcMobileLevelDataBossEnergy02", scale, at(BAR_PLACE));
    parent.addChild(bar_);
    // Takes its left edge from the bar but its height from the background's corner, so the score
    // stays centred under the full bar's width, not under the filled part.
    scoreBox_ = {bar_->x(), corner.y + SCORE_TOP * scale, BAR_WIDTH * scale, SCORE_HEIGHT * scale};

    const auto avatar = vec::Clip::create("mcAvatarBoss");
    avatar->gotoAndStop(isBigBoss ? 2 : 1);
    PanelArt::add(parent, *avatar, scale, at(AVATAR_PLACE));
}

void MobileLevelDataBossView::refreshValue(int points)
{
    const double fill = StarFill::ofBoss(points, goal_);
    // The fill is a share of the full width: 0.5 at a scale of 2 gives 0.5 * 114 * 2 = 114.
    PanelArt::fillTo(this, bar_, fill * BAR_WIDTH * scale_, FILL_SECONDS).ease(ease::linear);
    // Tested from the top down: a fill of 1 is beaten, 0.8 is worried, and 0.79 is a plain hit.
    animate(fill >= 1 ? Pose::beaten : fill >= WORRIED_FROM ? Pose::worried : Pose::hit);
}

void MobileLevelDataBossView::animate(Pose pose)
{
    // Asking for the pose already shown changes nothing, so a second hit within the second does
    // not restart the timer.
    if (std::exchange(pose_, pose) != pose) {
        owl_->setCurrentFrame(static_cast<int>(pose));
        scheduleNextPose();
    }
}

void MobileLevelDataBossView::scheduleNextPose()
{
    const auto after = [this](double seconds, Pose next) {
        nextPose_ = delayedCall(seconds, {this, [this, next] { animate(next); }});
    };
    // The pending change belongs to the pose just left. If it still ran, a hop cut short by a hit
    // would put the owl back to rest after 0.2 seconds instead of 1.
    nextPose_.cancel();
    switch (pose_) {
    case Pose::rest:
        return after(secondsUntilFidget(), Pose::hop);
    case Pose::hop:
        return after(FIDGET_SECONDS, Pose::rest);
    case Pose::hit:
        return after(HIT_SECONDS, Pose::rest);
    case Pose::worried:
        return after(secondsUntilFidget(), Pose::sweating);
    case Pose::sweating:
        return after(FIDGET_SECONDS, Pose::worried);
    // No timer follows, so the owl stays beaten unless a later refreshValue gives another pose.
    case Pose::beaten:
        return;
    }
}

} // namespace ormelin
