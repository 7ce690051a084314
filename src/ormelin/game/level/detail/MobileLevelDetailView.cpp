#include "ormelin/game/level/detail/MobileLevelDetailView.h"

#include "?GlobalLevel.h"
#include "?LevelDetailArt.h"
#include "?LevelDetailEvent.h"
#include "?DayKey.h"
#include "?LevelResultController.h"
#include "?RankingPanel.h"
#include "?LevelModel.h"
#include "?BoosterController.h"
#include "?InventoryController.h"
#include "?data/LevelData.h"
#include "?data/Screen.h"
#include "?UserDataController.h"
#include "?UserLastActionData.h"
#include "?Dimmer.h"
#include "?GameLoaderView.h"
#include "?GpuGlobal.h"
#include "?GpuObject.h"
#include "?HeartEvent.h"
#include "?MapController.h"
#include "?MobileMapScreen.h"
#include "?SoundController.h"
#include "?FacebookConnectUtil.h"
#include "?AppsFlyerController.h"
#include "?AppsFlyerEventData.h"
#include "?LocalData.h"
#include "?persist/States.h"
#include "?RankingController.h"
#include "?RankingGlobal.h"
#include "?UserInterfaceController.h"
#include "?DestroyUtil.h"
#include "?StageUtil.h"
#include "?Tween.h"
#include "?Clip.h"
#include "?AnalyticsController.h"
#include "?SharedObjectPersist.h"
#include "?EventBroadcaster.h"
#include "?ScreenEvent.h"
#include "?DataLoaderEvent.h"

namespace ormelin {

namespace {

constexpr double START_DELAY = 0.5;
constexpr double SHORT_DELAY = 0.1;

// A guest is asked to connect at the day's third level detail, from this level on.
constexpr int NUDGE_OPENING = 3;
constexpr int NUDGE_FROM_LEVEL = 15;

void trackSecondLevel(const LevelModel& level)
{
    const std::string key = States::key(States::GAME_NAME, AppsFlyerEventData::LEVEL_002_MAP);
    auto& store = SharedObjectPersist::getInstance();
    if (level.number == 2 && UserDataController::profile().maxLevel() == 2 && store.getData(key).isNone()) {
        AppsFlyerController::getInstance().trackEvent(AppsFlyerEventData::LEVEL_002_MAP, "", true);
        store.setData(key, "true");
    }
}

void facebookConnectTimed()
{
    auto& store = SharedObjectPersist::getInstance();
    const std::string key = dayKey() + "FBC";
    const int openings = store.getData(key).toInt() + 1;
    store.setData(key, openings);
    if (openings == NUDGE_OPENING && UserDataController::profile().maxLevel() >= NUDGE_FROM_LEVEL &&
        !RankingGlobal::hasFacebookData) {
        FacebookConnectUtil::connect(false, LevelResultController::getInstance().view != nullptr);
    }
}

void changeScreen(std::string_view screen)
{
    EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::CHANGE_SCREEN, screen));
}

// The change of screen destroys the window, so this does without it.
void enterLevel()
{
    callWhen([] { return InventoryController::getInstance().model != nullptr; }, {programOwner(), [] {
        changeScreen(Screen::GAME);
        DataLoaderEvent::lower();
        delayedCall(SHORT_DELAY, {programOwner(), &DataLoaderEvent::lower});
    }});
}

} // namespace

std::shared_ptr<MobileLevelDetailView> MobileLevelDetailView::create(std::shared_ptr<LevelModel> level)
{
    const auto window = std::make_shared<MobileLevelDetailView>(std::move(level));
    window->open();
    return window;
}

MobileLevelDetailView::MobileLevelDetailView(std::shared_ptr<LevelModel> level)
    : BasicWindow("MobileLevelDetailView"), levelModel(std::move(level)), hadFacebookData_(RankingGlobal::hasFacebookData)
{
}

void MobileLevelDetailView::open()
{
    lockAndDim();
    secondDimmer_ = Dimmer::create(GpuGlobal::CONTAINER);
    secondDimmer_->fadeIn();
    UserInterfaceController::getInstance().hide();

    auto& boosters = BoosterController::getInstance();
    const auto art = LevelDetailArt::create(*levelModel);
    boosters.createView(art, levelModel, BoosterWindow::levelDetail);
    build(art, LevelData::SCALE);
    boosters.attachView(gpuObject);
    onTap("$play", {this, &MobileLevelDetailView::onPlay});
    onTap("$close", {this, &MobileLevelDetailView::close});

    ranking_ = std::make_shared<RankingPanel>(levelModel->isBoss(), LevelData::SCALE);
    rankingMc = ranking_->clip;
    rankingContainer = ranking_->container;
    createRanking();
    gpuObject->container->addChildAt(rankingContainer, 0);
    gpuObject->center();
    slideIn({ranking_.get(), &RankingPanel::drop});

    trackSecondLevel(*levelModel);
    facebookConnectTimed();
}

void MobileLevelDetailView::createRanking(bool isLoadingVisible, bool forceFriendsContainer)
{
    if (ranking_) {
        ranking_->redraw(isLoadingVisible, forceFriendsContainer);
    }
}

void MobileLevelDetailView::onPlay()
{
    GlobalLevel::isRestart = false;
    if (UserDataController::profile().hearts.amount() <= 0) {
        EventBroadcaster::broadcastEvent(HeartEvent(HeartEvent::REQUEST_HEART_BUY_SCREEN));
        AnalyticsController::getInstance().trackEvent("stage_description", "click", "play_no_hearts", levelModel->number);
        return;
    }
    if (!BoosterController::getInstance().isBoosterOk(*levelModel)) {
        return;
    }
    allowHide = false;
    gpuObject->removeEvents();
    gpuObject->container->setTouchable(false);

    UserDataController::getInstance().saveLastAction(levelModel->number, UserLastActionData::PLAY_INDEX, UserLastActionData::PLAY_ACTION);
    SoundController::getInstance().stopMusic();
    GameLoaderView::create(*StageUtil::STAGE);
    delayedCall(START_DELAY, {programOwner(), &enterLevel});
}

void MobileLevelDetailView::close()
{
    const auto self = sharedFrom(this);
    if (announceClose() && std::exchange(GlobalLevel::isRestart, false)) {
        changeScreen(Screen::MAP);
    }
}

void MobileLevelDetailView::remoteClose()
{
    announceClose();
}

bool MobileLevelDetailView::announceClose()
{
    if (!allowHide || isClosing()) {
        return false;
    }
    hide();
    EventBroadcaster::broadcastEvent(LevelDetailEvent(LevelDetailEvent::CLOSE));
    return true;
}

void MobileLevelDetailView::hide()
{
    if (!isClosing()) {
        secondDimmer_->fadeOut();
        ranking_->rise();
        BasicWindow::hide();
    }
}

void MobileLevelDetailView::destroy()
{
    if (isDestroyed()) {
        return;
    }
    RankingController::getInstance().destroy(false);
    BoosterController::getInstance().destroyView();
    DestroyUtil::destroy(secondDimmer_);
    ranking_ = nullptr;
    rankingMc = nullptr;
    rankingContainer = nullptr;
    BasicWindow::destroy();

    if (allowHide) {
        returnToMap();
    }
}

void MobileLevelDetailView::returnToMap() const
{
    MobileMapScreen::enable();
    UserInterfaceController::getInstance().show();

    // A player who has connected meanwhile has another profile, and friends to show.
    if (RankingGlobal::hasFacebookData && !hadFacebookData_ && !LocalData::loadedFacebook) {
        GameLoaderView::create(*StageUtil::STAGE);
        delayedCall(SHORT_DELAY, {programOwner(), [] { MapController::getInstance().reset(); }});
    }
}

} // namespace ormelin
