/*
 * Leads from the end of a level to its result window through a chain of delayed calls, with
 * `level_` holding the model throughout. After a win the banner runs first, then either the
 * level's view plays its extra moves or the window is scheduled directly; after a loss the level
 * is torn down and the window follows. `showResult()` books the result and opens the window, and
 * `destroyResult()` takes everything down again. Apart from that chain, `createContinue()` opens
 * the offer to play on and keeps its price for the receiver of the answer.
 */
#include "ormelin/game/level/result/LevelResultController.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Resource.h"
#include "ormelin/data/Settings.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/error/BrokenFileView.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/MobileLevelBackGround.h"
#include "ormelin/game/level/result/LevelResultBooking.h"
#include "ormelin/game/level/result/LevelResultContinueView.h"
#include "ormelin/game/level/result/LevelResultView.h"
#include "ormelin/game/level/result/LevelResultWinView.h"
#include "ormelin/game/level/result/ResultPictures.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/share/LongestWordController.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/file/JSONManager.h"

namespace ormelin {

namespace {

constexpr double MESSAGE_DELAY = 1;
constexpr double WIN_WINDOW_DELAY = 1;
constexpr double LOSS_WINDOW_DELAY = 2;
constexpr double DIM_SECONDS = 1;

// As the highest unlocked level, which the win has already raised.
constexpr int FIRST_LEVEL_WITH_BONUS_TILES = 4;

} // namespace

void LevelResultController::init(std::shared_ptr<LevelModel> level, bool allowHeartDiscount)
{
    level_ = std::move(level);
    // The window opens a few seconds from now at the earliest, after the banner or the loss.
    ResultPictures::decodeAhead();
    // A loss thus shows its window after 1 + 2 = 3 seconds, a win after 1 second, the banner and
    // whatever follows it.
    delayedCall(MESSAGE_DELAY, {this, [=, this] { showMessage(allowHeartDiscount); }});
}

void LevelResultController::showMessage(bool allowHeartDiscount)
{
    if (level_->goalsAchieved()) {
        // Counted before the banner, so a banner that cannot be shown does not lose the win.
        ++UserDataController::profile().wins;
        const auto fault = BrokenFileView::faultOf([this] {
            LevelResultWinView::show({this, &LevelResultController::createBlack},
                                     {this, &LevelResultController::onBannerGone});
        });
        // The banner only shows the win, which is booked after it.
        if (fault) {
            reportError(*fault);
            onBannerGone();
        }
    } else {
        // The model survives this, because `level_` shares its ownership.
        LevelController::getInstance().destroy();
        delayedCall(LOSS_WINDOW_DELAY, {this, [=, this] { showResult(allowHeartDiscount); }});
    }
}

void LevelResultController::onBannerGone()
{
    LongestWordController::getInstance().destroy();
    auto& levels = LevelController::getInstance();
    // If winning level 3 has unlocked level 4, the profile says 4 and this branch is taken. It
    // schedules no result: the window then waits for a later call of `showResult()`.
    if (levels.view && UserDataController::profile().maxLevel() >= FIRST_LEVEL_WITH_BONUS_TILES) {
        levels.view->checkExtraPlays();
    } else {
        levels.destroy();
        delayedCall(WIN_WINDOW_DELAY, {this, [this] { showResult(); }});
    }
}

void LevelResultController::showResult(bool allowHeartDiscount)
{
    EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::UNLOCK));
    if (!view) {
        // The open window is the mark that the result is booked, so a repeated call only sends the
        // unlock event. Booking comes before building, so a window with broken art does not cost
        // the player the result.
        LevelResultBooking::book(*level_);
        createResult(allowHeartDiscount);
    }
}

void LevelResultController::createResult(bool allowHeartDiscount)
{
    createBlack();
    // The result is booked by now, and the map is the way on.
    if (!BrokenFileView::guard(BrokenFileView::Kind::game,
                               [&] { view = LevelResultView::create(level_, allowHeartDiscount); })) {
        destroyResult();
        return;
    }
    // Owned by the window, so the call is dropped when the window is destroyed first and `view` is
    // not read when null.
    delayedCall(Settings::TIME_STEP,
                {view.get(),
                 [this] { RankingController::getInstance().loadAndShowRankinByLevelID(level_->id, view->rankingMc); }});
}

void LevelResultController::destroyResult()
{
    // The ranking works on the window's `rankingMc` and goes before it; the pictures are released
    // last, after the window that shows them.
    RankingController::getInstance().destroy();
    DestroyUtil::destroy(view);
    DestroyUtil::destroy(black_);
    ResultPictures::release();
}

void LevelResultController::createBlack()
{
    // After a win the banner has usually asked for the dimming already, and `createResult()` asks
    // again.
    if (black_) {
        return;
    }
    black_ = Dimmer::create(gpu::Sprite::create());
    MobileLevelBackGround::addImageOverBG(black_->sheet);
    Tween::from(black_.get(), black_->sheet, DIM_SECONDS).alpha(0).ease(ease::quintIn);
}

void LevelResultController::createContinue(Callback<bool> answer, int cost)
{
    if (!continueView) {
        // Set before the window exists, so `continueCost()` agrees with the offer from the start.
        // The window receives a copy of `answer`, which leaves this one usable for declining
        // below.
        cost_ = cost;
        // Without its art the offer is declined, and the loss is shown as any other.
        if (const auto fault =
                BrokenFileView::faultOf([&] { continueView = LevelResultContinueView::create(answer, cost); })) {
            reportError(*fault);
            continueView = nullptr;
            answer(false);
        }
    }
}

void LevelResultController::loadExtraAssets()
{
    const auto& level = LevelController::getInstance().currLevelModel;
    if (level && level->number < LevelData::MAX_LEVEL) {
        // Padded to three digits: on level 9 the name ends in "010". The last level has no
        // successor and loads nothing.
        const std::string name = fmt::format("{}{:03}", Resource::LEVEL, level->number + 1);
        JSONManager::getInstance().load("json/levels/" + name + ".json", name);
    }
}

} // namespace ormelin
