/*
 * Gives the inventory and power tests a common starting state and a few shortcuts. The controllers
 * are singletons whose state outlasts a test, so the constructor resets storage, stage, profile
 * and inventory each time.
 */
#pragma once

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/gpu/GpuGame.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Engine.h"
#include "support/HostTest.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <gmock/gmock.h>

namespace ormelin {

// A guest with an empty inventory in front of an empty screen.
struct PlayerTest : support::HostTest {
    PlayerTest()
    {
        SharedObjectPersist::getInstance().init("ormelin_000");
        StageUtil::init();
        gpu::Engine::setRoot(GpuGame::create());
        // This flag is static, so a test that signed in would otherwise leave it set for the next
        // one.
        RankingGlobal::hasFacebookData = false;
        UserDataController::getInstance().model = std::make_shared<UserDataModel>();
        inventory.init({});
    }

    // Without goal types the level has a single points goal; goals get a type only, no amount.
    static std::shared_ptr<LevelModel> makeLevel(int number, std::initializer_list<const char*> goalTypes = {"points"})
    {
        auto level = std::make_shared<LevelModel>();
        level->id = std::to_string(number);
        level->number = number;
        for (const char* type : goalTypes) {
            level->vGoals.emplace_back().type = type;
        }
        return level;
    }

    static void endPurchase(std::string_view outcome) { EventBroadcaster::broadcastEvent(TransactionEvent(outcome)); }
    static UserDataModel& player() { return UserDataController::profile(); }
    // The item must exist, since the result of findItem is dereferenced unchecked.
    int units(std::string_view id) const { return inventory.findItem(id)->quantity(); }

    // Bound before the constructor's body runs, which already uses it.
    InventoryController& inventory = InventoryController::getInstance();
};

} // namespace ormelin
