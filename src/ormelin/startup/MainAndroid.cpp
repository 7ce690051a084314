/*
 * Brings the game up on Android as a chain of steps, linked by timers and callbacks so that
 * control goes back to the frame loop between the slow ones. The logo comes first, then screen
 * sizes and storage, the features, the language, the GPU stage, and finally the two loaders. The
 * order carries the data: later steps read the sizes, the server's paths and the language that
 * earlier ones have set. A step that doesn't call or schedule its successor stops the start-up.
 */
#include "ormelin/startup/MainAndroid.h"

#include "ormelin/config/Configuration.h"
#include "ormelin/config/FeatureController.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/data/MobileSections.h"
#include "ormelin/data/Settings.h"
#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/display/loading/PreloaderView.h"
#include "ormelin/display/loading/VelloqLogoView.h"
#include "ormelin/error/ErrorController.h"
#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/MobileLevelData.h"
#include "ormelin/gift/GiftController.h"
#include "ormelin/gpu/GpuGame.h"
#include "ormelin/invite/InviteController.h"
#include "ormelin/language/LanguageController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageUtil.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/DeviceDisplayController.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/MobileApplication.h"
#include "ormelin/mobile/android/AndroidMarketController.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/google/GooglePlayController.h"
#include "ormelin/mobile/net/GameUtil.h"
#include "ormelin/mobile/net/MobileRequestController.h"
#include "ormelin/mobile/notifications/NotificationsController.h"
#include "ormelin/mobile/persist/UnsavedNotice.h"
#include "ormelin/mobile/words/MobileWordsController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/startup/FirstScreenLoader.h"
#include "ormelin/startup/PlayerLoader.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Engine.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/LoopManager.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/device/DeviceUtil.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/content/ResourceManager.h"
#include "velloqengine/utils/NocacheUtil.h"

namespace ormelin {

namespace {

constexpr std::string_view STORE_NAME = "ormelin_000";
// Goes to GameRequestController and MobileRequestController alike, along with the same gateway and
// root, so that both address the same game.
constexpr std::string_view GAME_ID = "02";
// Seconds between setting up storage and asking for the game's data.
constexpr double GAME_DATA_DELAY = 0.1;

// The name is appended without a slash, so serverUrl must end in one; rootUrl relies on the same.
std::string gateway()
{
    return BuildSettings::current().serverUrl + "gateway";
}

std::string rootUrl()
{
    return BuildSettings::current().serverUrl + "public/";
}

// Derives the sizes that layout and drawing share from the screen's pixels. A screen of 1080 by
// 1920 gives a SCALE of 1080 / 480 = 2.25, hand tiles of 108, selected tiles of 216 and a
// PIECE_SCALE of 108 / 40 = 2.7. The width must not be zero, as it is also a divisor below.
void computeScreenConstants(int width, int height)
{
    // The art is drawn for this screen, and its tiles for this size.
    constexpr double designWidth = 480;
    constexpr double designHeight = 640;
    constexpr double designTileSize = 40;
    constexpr int handTilesAcross = 10;
    constexpr double mostPanelGrowth = 1.2;

    StageUtil::STAGE_WIDTH = width;
    StageUtil::STAGE_HEIGHT = height;
    LevelData::SCALE = width / designWidth;
    LevelData::SCALE_GRID = width / LevelData::MAX_COL;
    // Both operands are ints, so the remainder is dropped before the result is stored: a width of
    // 1125 gives tiles of 112, and ten of them still fit across.
    LevelData::SCALE_NORMAL = width / handTilesAcross;
    LevelData::SCALE_SELECTED = 2 * LevelData::SCALE_NORMAL;
    MobileLevelData::PIECE_SCALE = LevelData::SCALE_NORMAL / designTileSize;

    // Compares the screen's shape with the 3:4 design. At 768 by 1024 the result is 1, so the
    // panels follow SCALE alone; at 1080 by 1920 it is about 1.33, cut to 1.2, which makes
    // UI_SCALE_PCT 2.25 * 1.2 = 2.7. Screens squatter than the design are held at 1, so panels
    // don't shrink below SCALE.
    const double tallness = designWidth / designHeight * height / width;
    LevelMaker::UI_SCALE_PCT = LevelData::SCALE * std::clamp(tallness, 1.0, mostPanelGrowth);
}

} // namespace

void MainAndroid::init()
{
    DeviceUtil::isMobileDevice = true;
    DeviceUtil::isAndroid = true;
    DeviceUtil::isTouch = true;
    ErrorController::init(Configuration().platform());
    application_ = std::make_shared<MobileApplication>();
    DeviceDisplayController::init();
    velloqLogo_ = std::make_shared<VelloqLogoView>(*this);
    // The remaining work starts from a timer, so init returns first and the logo gets a chance to
    // show.
    delayedCall(Settings::TIME_STEP, {this, &MainAndroid::initFiles});
    GooglePlayController::getInstance().init();
}

void MainAndroid::initFiles()
{
    StageUtil::init();
    const Point screen = DeviceDisplayController::deviceResolution;
    // Has to come before anything that reads the stage size or the tile scales, such as
    // setStageSize in initGpu.
    computeScreenConstants(toInt(screen.x), toInt(screen.y));
    LoadingBackdrop::prepare();

    ResourceManager::getInstance().init();
    SharedObjectPersist::getInstance().init(STORE_NAME);
    UnsavedNotice::watch();
    // The preloader's art takes longer to draw than the game's data to arrive after the wait. Drawn ahead once the
    // backdrop that it lies on is decoded, it is ready when the preloader shows, and that frame only copies it.
    callWhen([this] { return preloaderView_ || LoadingBackdrop::isReady(); },
             {this,
              [this] {
                  // An existing preloader also ends the wait. Drawing ahead would then come too
                  // late to help, so nothing is done.
                  if (!preloaderView_) {
                      // LanguageController::init may not have run yet, so the language is taken
                      // from the device's preference, the same source that onFeaturesLoaded uses.
                      PreloaderView::drawAhead(LanguageController::spokenCode(LanguageUtil::getPreferredLanguage()));
                  }
              }},
             0);
    delayedCall(GAME_DATA_DELAY, {this, &MainAndroid::initGameData});
}

void MainAndroid::initGameData()
{
    log::debug("[MainAndroid] init game data");
    GameRequestController::getInstance().init(gateway(), rootUrl(), GAME_ID);
    // Offline the features aren't requested and the chain goes on directly; either way
    // onFeaturesLoaded is the next step.
    if (DeviceNetController::hasInternet()) {
        FeatureController::init({this, &MainAndroid::onFeaturesLoaded});
    } else {
        onFeaturesLoaded();
    }
}

void MainAndroid::onFeaturesLoaded()
{
    log::debug("[MainAndroid] features loaded");
    const Date today = Date::now();
    // The value stays the same within a day and differs on the next one. The month counts from
    // zero, hence the + 1: the fifth of March 2024 gives "202435".
    NocacheUtil::setNoCache(fmt::format("{}{}{}", today.year(), today.month() + 1, today.day()));
    GameUtil::init(BuildSettings::current().serverUrl);
    MobileSections::init();
    EventBroadcaster::init();
    LoopManager::getInstance().start();
    RankingGlobal::hasRanking = true;
    // Stays false until PlayerLoader gets a token accepted. FirstScreenLoader reads it to choose
    // between local and account data.
    RankingGlobal::hasFacebookData = false;
    GiftController::getInstance().init();
    InviteController::getInstance().init();
    SoundController::getInstance().init();
    // The GPU waits for the language, because onGpuReady hands LanguageData::LANGUAGE to the words
    // controller.
    LanguageController::getInstance().init(LanguageUtil::getPreferredLanguage(), {this, &MainAndroid::initGpu});
}

void MainAndroid::initGpu()
{
    // The maker's logo stays until the preloader covers it.
    preloaderView_ = PreloaderView::create(*StageUtil::STAGE, {this, [this] { DestroyUtil::destroy(velloqLogo_); }});

    // The size is set before the root is created and the engine started. onGpuReady can use
    // preloaderView_ without a check because it was assigned above.
    gpu::Engine::setStageSize(StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    gpu::Engine::setRoot(GpuGame::create(), {this, &MainAndroid::onGpuReady});
    gpu::Engine::start();
}

void MainAndroid::onGpuReady()
{
    preloaderView_->updateBar();
    MobileWordsController::getInstance().init(LanguageData::LANGUAGE);
    // Must precede playerLoader_->start(), which asks the Facebook session for its token.
    initPlatform();

    // Keeps this display by a weak pointer, so the member that owns the loader doesn't form a
    // cycle with it.
    firstScreenLoader_ = std::make_shared<FirstScreenLoader>(sharedFrom(this), preloaderView_);
    playerLoader_ = std::make_shared<PlayerLoader>(
        preloaderView_,
        Callback<>{this, [this] {
                       firstScreenLoader_->initializeGame({playerLoader_.get(), &PlayerLoader::loadFriends});
                   }});
    // Comes after both members are assigned: without internet start() calls the callback before it
    // returns, and the callback uses both loaders.
    playerLoader_->start();
}

void MainAndroid::initPlatform()
{
    log::debug("[MainAndroid] Starting platform");
    FacebookSessionController::getInstance().init();
    NotificationsController::getInstance().init();
    MobileRequestController::getInstance().init(gateway(), rootUrl(), GAME_ID);
    GameUtil::platform = "ANDROID";
    AndroidMarketController::getInstance().create();
}

} // namespace ormelin
