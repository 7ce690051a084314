/*
 * Runs the window before a level, from its opening to the start of play or the return to the map.
 * open() assembles the art, booster slots and ranking, then slides them in. Closing slides them
 * out and announces it, while an accepted Play puts up the loader and changes the screen after a
 * delay. `allowHide` separates the two ways out: once it is false, closing is refused and
 * destroy() no longer gives the map back.
 */
#include "ormelin/game/level/detail/MobileLevelDetailView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/UserLastActionData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/display/WindowFit.h"
#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/MobileLevelBackGround.h"
#include "ormelin/game/level/detail/GlobalLevel.h"
#include "ormelin/game/level/detail/LevelDetailArt.h"
#include "ormelin/game/level/detail/LevelDetailEvent.h"
#include "ormelin/game/level/result/DayKey.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/game/level/result/RankingPanel.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/heart/HeartEvent.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/facebook/FacebookConnectUtil.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/marketing/AppsFlyerEventData.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

constexpr double START_DELAY = 0.5;
constexpr double SHORT_DELAY = 0.1;

// A guest is asked to connect at the day's third level detail, from this level on.
constexpr int NUDGE_OPENING = 3;
constexpr int NUDGE_FROM_LEVEL = 15;

// Sent once per stored key: only when level 2 is opened while it is also the highest level
// reached. The key is written after sending, so replays and later openings send nothing.
void trackSecondLevel(const LevelModel& level)
{
    const std::string key = States::key(States::GAME_NAME, AppsFlyerEventData::LEVEL_002_MAP);
    auto& store = SharedObjectPersist::getInstance();
    if (level.number == 2 && UserDataController::profile().maxLevel() == 2 && store.getData(key).isNone()) {
        AppsFlyerController::getInstance().trackEvent(AppsFlyerEventData::LEVEL_002_MAP, "", true);
        store.setData(key, "true");
    }
}

// Counts openings under a key for the day, so a new day starts again from 1. Each opening counts,
// even for a player who is connected or below the level limit.
void facebookConnectTimed()
{
    auto& store = SharedObjectPersist::getInstance();
    const std::string key = dayKey() + "FBC";
    const int openings = store.getData(key).toInt() + 1;
    store.setData(key, openings);
    // Equality, not "at least", keeps this to one request a day. A player at level 14 on the third
    // opening is not asked on the fourth, even if level 15 has been reached by then.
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
    // The game screen waits until the inventory's model is there, however long after the start
    // delay that is.
    callWhen([] { return InventoryController::getInstance().model != nullptr; },
             {programOwner(), [] {
                  changeScreen(Screen::GAME);
                  DataLoaderEvent::lower();
                  delayedCall(SHORT_DELAY, {programOwner(), &DataLoaderEvent::lower});
              }});
}

} // namespace

// Opening is kept out of the constructor, so the window is already shared while open() runs and
// can be destroyed if that throws. `allowHide` is still true then, so destroy() also unlocks the
// map and brings the top bar back.
std::shared_ptr<MobileLevelDetailView> MobileLevelDetailView::create(std::shared_ptr<LevelModel> level)
{
    auto window = std::make_shared<MobileLevelDetailView>(std::move(level));
    try {
        window->open();
    } catch (...) {
        // Damaged art leaves no half-built window dimming the map.
        window->destroy();
        throw;
    }
    return window;
}

// Remembers whether friends' data was there at the start; returnToMap() compares it with the state
// at the end.
MobileLevelDetailView::MobileLevelDetailView(std::shared_ptr<LevelModel> level)
    : BasicWindow("MobileLevelDetailView"), levelModel(std::move(level)),
      hadFacebookData_(RankingGlobal::hasFacebookData)
{
}

void MobileLevelDetailView::open()
{
    MobileLevelBackGround::prepare(LevelData::sectionOf(levelModel->number));
    // Where it was not yet drawn once the first screen came up.
    GameLoaderView::drawAhead();
    lockAndDim();
    secondDimmer_ = Dimmer::create(GpuGlobal::CONTAINER);
    secondDimmer_->fadeIn();
    UserInterfaceController::getInstance().hide();

    auto& boosters = BoosterController::getInstance();
    const auto art = LevelDetailArt::create(*levelModel);
    // The booster view is created on the vector art before build() turns it into the window's
    // display object, and is attached to that object afterwards.
    boosters.createView(art, levelModel, BoosterWindow::levelDetail);
    build(art, LevelData::SCALE);
    boosters.attachView(gpuObject);
    onTap("$play", {this, &MobileLevelDetailView::onPlay});
    onTap("$close", {this, &MobileLevelDetailView::close});

    ranking_ = std::make_shared<RankingPanel>(levelModel->isBoss(), LevelData::SCALE);
    rankingMc = ranking_->clip;
    rankingContainer = ranking_->container;
    createRanking();
    // Index 0 puts the ranking behind the rest of the window.
    gpuObject->container->addChildAt(rankingContainer, 0);
    gpuObject->center();
    WindowFit::place(*gpuObject->container);
    slideIn({ranking_.get(), &RankingPanel::drop});

    trackSecondLevel(*levelModel);
    facebookConnectTimed();
}

// Does nothing once the window is destroyed, so a late call from the ranking does no harm.
void MobileLevelDetailView::createRanking(bool isLoadingVisible, bool forceFriendsContainer)
{
    if (ranking_) {
        ranking_->redraw(isLoadingVisible, forceFriendsContainer);
    }
}

// Hearts and boosters are checked first. A refusal by either leaves the window open and usable,
// though the restart mark is already cleared.
void MobileLevelDetailView::onPlay()
{
    GlobalLevel::isRestart = false;
    if (UserDataController::profile().hearts.amount <= 0) {
        EventBroadcaster::broadcastEvent(HeartEvent(HeartEvent::REQUEST_HEART_BUY_SCREEN));
        AnalyticsController::getInstance().trackEvent("stage_description", "click", "play_no_hearts",
                                                      levelModel->number);
        return;
    }
    if (!BoosterController::getInstance().isBoosterOk(*levelModel)) {
        return;
    }
    // Play is accepted from here on. Removing the events and the touch keeps a second tap from
    // starting the level twice.
    allowHide = false;
    gpuObject->removeEvents();
    gpuObject->container->setTouchable(false);

    UserDataController::getInstance().saveLastAction(levelModel->number, UserLastActionData::PLAY_INDEX,
                                                     UserLastActionData::PLAY_ACTION);
    SoundController::getInstance().stopMusic();
    GameLoaderView::create(*StageUtil::STAGE);
    LevelView::prepare(levelModel);
    // Owned by the program, not by this window, so the step into the level still happens if the
    // window goes away within the half second.
    delayedCall(START_DELAY, {programOwner(), &enterLevel});
}

void MobileLevelDetailView::close()
{
    // Keeps the window alive until the end of this method, even if a listener to the close event
    // lets go of it.
    const auto self = sharedFrom(this);
    // The restart mark is read and cleared only if the window really closes. If it was set, the
    // player came from a lost level, so the screen has to change to the map.
    if (announceClose() && std::exchange(GlobalLevel::isRestart, false)) {
        changeScreen(Screen::MAP);
    }
}

// Unlike close(), it neither changes the screen nor clears the restart mark.
void MobileLevelDetailView::remoteClose()
{
    announceClose();
}

// Returns whether this call closed the window. It is false after an accepted Play and while the
// window is already sliding out, so the event is not sent twice.
bool MobileLevelDetailView::announceClose()
{
    if (!allowHide || isClosing()) {
        return false;
    }
    hide();
    EventBroadcaster::broadcastEvent(LevelDetailEvent(LevelDetailEvent::CLOSE));
    return true;
}

// The second dimmer and the ranking are this class's own, so they leave alongside what the base
// class slides out. Both exist only between open() and destroy().
void MobileLevelDetailView::hide()
{
    if (!isClosing()) {
        secondDimmer_->fadeOut();
        ranking_->rise();
        BasicWindow::hide();
    }
}

void MobileLevelDetailView::changeVisible(bool isVisible)
{
    // Any of the three may be null, before the window is built or after it is destroyed.
    for (const auto& sheet : {dimmer ? dimmer->sheet : nullptr, secondDimmer_ ? secondDimmer_->sheet : nullptr,
                              gpuObject ? gpuObject->container : nullptr}) {
        if (sheet) {
            sheet->setVisible(isVisible);
        }
    }
}

// Can be called again without effect. The ranking and booster controllers let go of their views
// before the base class takes down the display that these were attached to.
void MobileLevelDetailView::destroy()
{
    if (isDestroyed()) {
        return;
    }
    RankingController::getInstance().destroy();
    BoosterController::getInstance().destroyView();
    DestroyUtil::destroy(secondDimmer_);
    ranking_ = nullptr;
    rankingMc = nullptr;
    rankingContainer = nullptr;
    BasicWindow::destroy();

    // After an accepted Play the level takes over the screen, so the map stays locked and the top
    // bar hidden.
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
        // The window is already destroyed here, so the program owns the delayed reset.
        delayedCall(SHORT_DELAY, {programOwner(), [] { MapController::getInstance().reset(); }});
    }
}

} // namespace ormelin
