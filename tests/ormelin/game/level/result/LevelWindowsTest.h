/*
 * Brings up the game's services without a map or board, so that the windows around a level can be
 * tested alone. The constructor prepares the saved player, the interface and the current level,
 * and then starts to record what the windows broadcast. Tests act through the tap and back helpers
 * and read the recorded counters and screens.
 */
#pragma once

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/file/AssetController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/gpu/GpuGame.h"
#include "ormelin/language/LanguageController.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/ui/UserInterfaceEvent.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Engine.h"
#include "support/HostTest.h"
#include "support/Present.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/device/DeviceUtil.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace ormelin {

// A guest at level 13 with 1000 gold, and level 12 as the current level; neither the map nor a board is built.
struct LevelWindowsTest : support::HostTest {
    LevelWindowsTest()
    {
        DeviceUtil::isAndroid = true;
        RankingGlobal::hasFacebookData = false;
        StageUtil::init();
        gpu::Engine::setRoot(GpuGame::create());
        ResourceManager::getInstance().init();
        SharedObjectPersist::getInstance().init("test");
        SoundController::getInstance().init();
        LanguageController::getInstance().init("en", {});
        AssetController::getInstance().init();
        AssetController::getInstance().loadDefaultAssets();

        // Progress and gold are written before LocalData::init() so that they are in place when
        // the player's data is set up.
        States::setData(States::USER_DATA_MAX_LEVEL, 13);
        States::setData(States::USER_DATA_COINS, 1000);
        LocalData::init();
        driver.wait(1);
        UserInterfaceController::getInstance().init();
        chooseLevel(true);

        // The listeners come last, so whatever the setup itself broadcasts isn't recorded. Amounts
        // are summed per counter, which means that a loss shown twice would read -2, not -1.
        EventBroadcaster::addEventListener(
            UserInterfaceEvent::UPDATE_VALUE,
            {this, [this](const UserInterfaceEvent& event) { shown[event.valueType] += event.value; }});
        EventBroadcaster::addEventListener(ScreenEvent::CHANGE_SCREEN,
                                           {this, [this](const ScreenEvent& event) { screens.push_back(event.id); }});
    }

    // A level of the server's profile is not stored on the device.
    void chooseLevel(bool isStored)
    {
        auto& levels = LevelController::getInstance();
        // The fixture and the controller share one model, so a change that a test makes through
        // level is what the windows see.
        level = levels.currLevelModel = levels.model->alocateLevelModelByID("12", isStored);
        levels.currentLevelID = "12";
        level->number = 12;
        level->vGoals = {{"boxes", "", 5}, {"remove", "", 8}};
    }

    static UserDataModel& player() { return UserDataController::profile(); }
    static void pressBack() { EventBroadcaster::broadcastEvent(MobileButtonEvent(MobileButtonEvent::BACK)); }
    // Matches whole texts, not parts of them, so a caller has to pass the exact string on screen.
    bool shows(std::string_view text) const { return std::ranges::count(driver.texts(), text) > 0; }
    auto heard(std::string_view sound) { return std::ranges::count(driver.sounds(), sound); }

    void closeLivesWindow()
    {
        driver.wait(1);
        // Two windows are expected: the lives window and the one it was opened from. A failed
        // assertion leaves this helper only, and the calling test carries on.
        ASSERT_EQ(driver.windows().size(), 2u);
        driver.tap("$close");
        driver.wait(1);
    }

    void tapTwice(std::string_view name)
    {
        // The position is looked up once, before the first tap, because that tap may already take
        // the button away. The second then lands on the same spot whatever is there by that time.
        const Point middle = support::present(driver.findButton(name)).bounds.center();
        driver.tap(middle);
        driver.tap(middle);
    }

    LevelResultController& results = LevelResultController::getInstance();
    std::shared_ptr<LevelModel> level;

    // What the top bar was told to add, by counter; the screens that were asked for.
    std::map<std::string, int> shown;
    // Kept in order and with repeats, so a screen asked for twice shows up as two entries.
    std::vector<std::string> screens;
};

} // namespace ormelin
