/*
 * Starts the whole game headless and gives tests access to the running map. The order is fixed:
 * store() comes first, since startAt() passes the stored values on, and sections(), map() and
 * boundsOf() may be called only while the map is up, as they follow pointers unchecked.
 */
#pragma once

#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/detail/LevelDetailEvent.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/map/section/level/MobileLevelButtonView.h"
#include "ormelin/mobile/persist/States.h"
#include "platform/gpu/Button.h"
#include "support/HostTest.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <gmock/gmock.h>

namespace ormelin {

// The real game, started on the map.
struct MapFixture : support::HostTest {
    explicit MapFixture(const platform::HeadlessOptions& options = withoutPixels()) : HostTest(options) {}

    // A value for the store, before the start.
    void store(std::string_view key, const Value& value) { stored_[std::string(key)] = value; }

    void startAt(int maxLevel)
    {
        // Entered last, so it wins over a maximum level stored before.
        store(States::USER_DATA_MAX_LEVEL, maxLevel);
        startWith(stored_);
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(driver.waitUntil([this] { return SectionController::getInstance().view && !driver.isBusy(); }, 30));
        // Listens from here on, so windows asked for before the map is up are not counted, but
        // those during the wait below are. Asking twice for one level leaves one entry.
        EventBroadcaster::addEventListener(
            LevelDetailEvent::SHOW, {this, [this](const LevelDetailEvent& event) { opened.insert(event.levelID); }});
        driver.wait(1);
    }

    static SectionsView& sections() { return *SectionController::getInstance().view; }
    static gpu::Sprite& map() { return *MapController::getInstance().screen->sprite; }
    static Rect boundsOf(int level) { return sections().getButton(level)->button->globalBounds(); }

    // The levels whose detail window has been asked for.
    std::set<std::string> opened;

private:
    Record stored_;
};

} // namespace ormelin
