#include "ormelin/startup/FirstScreenLoader.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Resource.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/loading/DataLoaderView.h"
#include "ormelin/display/loading/PreloaderView.h"
#include "ormelin/error/BrokenFileView.h"
#include "ormelin/file/AssetController.h"
#include "ormelin/game/GameController.h"
#include "ormelin/game/GameScreen.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/MobileLevelBackGround.h"
#include "ormelin/game/tutorial/level/MobileTutorialLevel.h"
#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/mobile/DeviceDisplayController.h"
#include "ormelin/mobile/MobileActionController.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/RewardsController.h"
#include "ormelin/transaction/TransactionController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Frames.h"
#include "platform/storage/BuildSettings.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/MainScreenController.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/net/content/ResourceManager.h"
#include "velloqengine/net/loader/DataLoderController.h"

namespace ormelin {

namespace {

constexpr double STEP_DELAY = 0.1;
constexpr double BUSY_VIEW_GRACE = 2;

// Follows the screen's density, but the map is never narrower than the screen.
double mapRasterScale()
{
    constexpr double leastScale = 1.2;
    constexpr double leastDpi = 240;
    constexpr double mapWidth = 760;
    return std::max(
        {leastScale, DeviceDisplayController::dpi * leastScale / leastDpi, StageUtil::STAGE_WIDTH / mapWidth});
}

bool hasProfile()
{
    return UserDataController::getInstance().model && MapController::getInstance().model;
}

// A new player goes straight into the first level.
bool startsOnMap()
{
    return UserDataController::getInstance().model->maxLevel() > 1;
}

void changeScreen(std::string_view id)
{
    EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::CHANGE_SCREEN, id));
}

} // namespace

FirstScreenLoader::FirstScreenLoader(const ContainerPtr& root, std::shared_ptr<PreloaderView> preloader)
    : root_(root), preloader_(std::move(preloader))
{
}

void FirstScreenLoader::initializeGame(Callback<> loadFriends)
{
    loadFriends_ = std::move(loadFriends);
    dataLoaderView_ = std::make_shared<DataLoaderView>();
    DataLoderController::getInstance().init(StageUtil::STAGE, dataLoaderView_);
    RewardsController::getInstance().init();
    TransactionController::getInstance().init();
    if (!RankingGlobal::hasFacebookData) {
        InventoryController::getInstance().init(List());
        LocalData::initGlobal();
        BoosterController::getInstance().init();
    }
    AppsFlyerController::getInstance().init(BuildSettings::current().attributionKey);

    BitmapDataUtil::SCALE = mapRasterScale();
    BitmapDataUtil::init();
    preloader_->updateBar();

    AssetController::getInstance().init();
    AssetController::getInstance().loadDefaultAssets(
        {this, [this] {
             callWhen(hasProfile, {this, &FirstScreenLoader::loadSections});
         }});
}

void FirstScreenLoader::loadSections()
{
    LevelData::adjust();
    sectionId_ = MapController::getInstance().model->currentSectionID();
    // The pictures of the first screen take longer to decode than the section's file to read and its wait: the
    // section's for the map, or the first level's backdrop, which the frame that builds the level would otherwise
    // decode itself.
    if (startsOnMap()) {
        SectionController::prepareVisit();
    } else {
        MobileLevelBackGround::prepare(LevelData::sectionOf(1));
    }
    BrokenFileView::guard(BrokenFileView::Kind::game, [this] {
        SectionController::getInstance().loadSection(sectionId_, {this, &FirstScreenLoader::onLoadSectionComplete});
    });
}

void FirstScreenLoader::onLoadSectionComplete()
{
    preloader_->updateBar();
    const std::string key = std::string(Resource::SECTION) + sectionId_;
    const Value section = ResourceManager::getInstance().retrieve(key);
    // Without its current section the map has nothing to show.
    if (BrokenFileView::guard(BrokenFileView::Kind::game,
                              [&] { SectionController::check(key, section, toInt(sectionId_)); })) {
        LevelController::getInstance().setData(section["levels"]);
        SectionController::getInstance().setData(section);
        // The frame after the first level's build shows the mascot of its lesson, whose frames take longer to draw
        // than a frame's time: they are drawn ahead, begun on a frame of their own while the screen waits.
        if (!startsOnMap()) {
            delayedCall(STEP_DELAY / 2, {this, [] { MobileTutorialLevel::drawAhead(0); }});
        }
        delayedCall(STEP_DELAY, {this, &FirstScreenLoader::initScreen});
    }
}

void FirstScreenLoader::initScreen()
{
    MainScreenController& screens = MainScreenController::getInstance();
    screens.init(root_.lock());
    screens.addScreen(std::make_shared<MobileMapScreen>(Screen::MAP), MapController::getInstance());
    screens.addScreen(std::make_shared<GameScreen>(Screen::GAME), GameController::getInstance());
    UserInterfaceController::getInstance().init();

    if (startsOnMap()) {
        // The top bar and the map take longer together than a frame's time: the map is built in the next frame.
        post({this, &FirstScreenLoader::showMap});
        return;
    }
    LevelController& levels = LevelController::getInstance();
    levels.currentLevelID = levels.getIDByNumber(1);
    levels.loadLevel({this, &FirstScreenLoader::onLoadLevelComplete});
}

void FirstScreenLoader::onLoadLevelComplete()
{
    const auto level = LevelController::getInstance().addDetailsToCurrentLevel();
    if (!level) {
        showMap();
        return;
    }
    AppsFlyerController::getInstance().trackEvent(AppsFlyerEventData::LEVEL_001_START, "", true);
    // What the build draws is drawn on the frames of the wait, so that its frame takes it.
    LevelView::prepareBuild(level, STEP_DELAY);
    delayedCall(STEP_DELAY, {this, &FirstScreenLoader::showFirstLevel});
}

void FirstScreenLoader::showFirstLevel()
{
    changeScreen(Screen::GAME);
    if (RankingGlobal::hasFacebookData) {
        RankingController::getInstance().loadRankingByLevelID("1");
    }
    UserInterfaceController::getInstance().hide();
    onFirstScreenShown();
}

void FirstScreenLoader::showMap()
{
    changeScreen(Screen::MAP);
    if (RankingGlobal::hasFacebookData) {
        loadFriends_();
    }
    onFirstScreenShown();
}

void FirstScreenLoader::onFirstScreenShown()
{
    delayedCall(BUSY_VIEW_GRACE, {this, [this] {
                                      dataLoaderView_->destroy();
                                      DataLoaderView::drawAhead();
                                  }});
    MobileActionController::getInstance().execute();
}

} // namespace ormelin
