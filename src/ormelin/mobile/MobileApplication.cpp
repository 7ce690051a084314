/*
 * Ties the application's signals to the game: leaving stops drawing, the loop and the music, and
 * coming back starts them again and then catches up with the server. An empty screen id means the
 * game is still starting, and several handlers take another path then. While a Facebook log-in
 * flow runs, leaving stops nothing and coming back skips the catching up.
 */
#include "ormelin/mobile/MobileApplication.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/Settings.h"
#include "ormelin/data/user/HeartUtil.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/data/user/UserDataLoaderHelper.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/window/LevelQuitView.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/MobileActionController.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/notifications/NotificationUtil.h"
#include "ormelin/mobile/notifications/NotificationsController.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/mobile/tracking/MobileTrackingRequest.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/ui/UserInterfaceEvent.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Application.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/LoopManager.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/media/SoundManager.h"

namespace ormelin {

namespace {

// 30 minutes, or 1,800,000 milliseconds.
constexpr int LONGEST_ABSENCE_MILLIS = 30 * 60 * 1000;
constexpr double EXIT_WHILE_STARTING_DELAY = 2;
constexpr double MUSIC_DELAY = 1;
constexpr double NOTIFICATIONS_DELAY = 0.5;

// Empty while the game is still starting.
std::string currentScreen()
{
    return ScreenManager::getInstance().getCurrentScreenId();
}

void setPace(int framesPerSecond, bool keepsAwake)
{
    Application::instance().setFrameRate(framesPerSecond);
    Application::instance().setKeepsAwake(keepsAwake);
}

void recountLives()
{
    const auto& profile = UserDataController::getInstance().model;
    if (profile) {
        // The event carries the difference, not the total: going from 2 lives to 5 sends 3.
        const int before = profile->hearts.amount;
        profile->hearts.amount = HeartUtil::getHearts();
        EventBroadcaster::broadcastEvent(UserInterfaceEvent(UserInterfaceEvent::UPDATE_VALUE, UserInterfaceType::HEART,
                                                            profile->hearts.amount - before));
    }
}

} // namespace

MobileApplication::MobileApplication()
{
    setPace(Settings::FPS, true);
    Application& application = Application::instance();
    application.activated.add({this, &MobileApplication::onActivate});
    application.deactivated.add({this, &MobileApplication::onDeactivate});
    // Exiting takes the same path as going to the background, so the notifications are asked for
    // and the analytics session is ended there too.
    application.exiting.add({this, &MobileApplication::onDeactivate});
    application.backPressed.add({this, &MobileApplication::onBack});
    application.invoked.add({this, &MobileApplication::onInvoke});
}

void MobileApplication::onActivate()
{
    if (currentScreen().empty()) {
        return;
    }
    resume();
    FacebookSessionController& session = FacebookSessionController::getInstance();
    session.init();
    // The flag is read after init. During a log-in flow the game resumes, but neither lives nor
    // profile are refreshed yet.
    if (!session.facebookLoginFlow) {
        catchUp();
    }
}

void MobileApplication::resume()
{
    // The countdown must end here, or it would close a game the player has come back to.
    exitTimer_.cancel();
    gpu::Engine::start();
    LoopManager::getInstance().start();
    setPace(Settings::FPS, true);
    if (SoundManager::getInstance().isMusicOn()) {
        delayedCall(MUSIC_DELAY, {this, &MobileApplication::resumeMusic});
    }
    Tween::resumeAll();
}

// The screen is asked when the music starts, so that a level entered meanwhile does not get the map's.
void MobileApplication::resumeMusic()
{
    const LevelController& levels = LevelController::getInstance();
    if (currentScreen() == Screen::MAP) {
        SoundController::getInstance().playMainmenu();
    } else if (!levels.isLevelEnded) {
        // Reached on any screen but the map. Once the level has ended, no music is started.
        SoundController::getInstance().playGame(toInt(levels.currentLevelID));
    }
}

void MobileApplication::catchUp()
{
    NotificationsController::getInstance().cancelAllNotifications();
    // Lives are recounted on the device at once, without waiting for the server's answer below.
    recountLives();
    if (DeviceNetController::hasInternet() && MobileTrackingRequest::available) {
        MobileTrackingRequest::getInstance().executeQueue();
    }
    if (SocialNetwork* social = deviceServices().social) {
        social->logActivation();
    }
    if (GameAnalyticsController::getInstance().available()) {
        GameAnalyticsController::getInstance().startSession();
    }
    GameRequestController::getInstance().getGameInit({this, &MobileApplication::onReloaded});
}

void MobileApplication::onReloaded(const Value& answer)
{
    // A log-in can outlast a start that fell back on the device's profile. The account's would then be saved nowhere.
    if (!RankingGlobal::hasFacebookData || answer.has("error") || answer["user"][0].isNone()) {
        return;
    }
    UserDataLoaderHelper::loadUserData(answer);
    LevelData::adjust();
    // The map is built anew only while it shows and no level detail is open. Otherwise the data is
    // loaded, but the map on screen is not reset here.
    if (currentScreen() == Screen::MAP && !LevelController::getInstance().detail) {
        MapController::getInstance().reset();
    }
}

void MobileApplication::onDeactivate()
{
    const FacebookSessionController& session = FacebookSessionController::getInstance();
    if (session.facebookLoginFlow) {
        return;
    }
    // Left while still starting and not connecting, the game has little to keep: it lets the
    // screen sleep and exits two seconds later.
    if (currentScreen().empty() && !session.connecting) {
        Application::instance().setKeepsAwake(false);
        delayedCall(EXIT_WHILE_STARTING_DELAY, {this, [] { Application::instance().exit(); }});
        return;
    }

    // Two signals lead here, so an earlier countdown is cancelled first; otherwise it would run on
    // beside the new one and end sooner.
    exitTimer_.cancel();
    exitTimer_ = setTimeout(LONGEST_ABSENCE_MILLIS, {this, &MobileApplication::onLongAbsence});
    gpu::Engine::stop();
    LoopManager::getInstance().stop();
    setPace(Settings::IDLE_FPS, false);
    SoundController::getInstance().stopMusic();
    if (!currentScreen().empty()) {
        // Comes before the notifications' delayed call below, which would otherwise be paused with
        // the rest.
        Tween::pauseAll();
    }
    // Made after the pause, so it runs in the background.
    delayedCall(NOTIFICATIONS_DELAY, {this, &NotificationUtil::create});
    if (GameAnalyticsController::getInstance().available()) {
        GameAnalyticsController::getInstance().endSession();
    }
}

void MobileApplication::onLongAbsence()
{
    // The screen is looked at when the time is up. A level in progress is kept, however long the
    // player stays away.
    if (currentScreen() != Screen::GAME) {
        Application::instance().exit();
    }
}

void MobileApplication::onBack()
{
    // On the map the window opens only while the map is enabled. The argument is false there and
    // true in a level.
    if (currentScreen() == Screen::MAP && MobileMapScreen::isEnable) {
        LevelQuitView::create(false);
    } else if (currentScreen() == Screen::GAME) {
        LevelQuitView::create(true);
    }
    EventBroadcaster::broadcastEvent(MobileButtonEvent(MobileButtonEvent::BACK));
}

void MobileApplication::onInvoke(const std::vector<std::string>& arguments)
{
    // Only the first argument is read. None at all, or one that is no link of the known form,
    // leaves a pending action untouched.
    if (const auto action = MobileActionController::Action::parse(arguments.empty() ? "" : arguments.front())) {
        MobileActionController::getInstance().create(*action);
        // Runs the action at once if the map is up. While the game is starting it stays pending
        // until a later call.
        MobileActionController::getInstance().execute();
    }
}

} // namespace ormelin
