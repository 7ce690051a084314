/*
 * Fills the game's controllers from the device's store, so that they work on local values in the
 * same shape of records they are otherwise given. init() hands over the user first, then the map
 * section, which is worked out from that user's highest level, then the levels, and lastly an
 * empty friends list. initGlobal() does the same for the inventory and neither reads nor sets the
 * flag that guards init(). Values read through States arrive with its defaults filled in and its
 * ranges applied.
 */
#include "ormelin/mobile/persist/LocalData.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/map/MapController.h"
#include "ormelin/mobile/MobileMapModel.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "platform/host/Application.h"

namespace ormelin {

namespace {

List storedLevels()
{
    List entries;
    // Levels count from 1, and each gets an entry even if it was never played: its stars are then
    // 0, the default in States, and friends_unlocked is none.
    for (int level = 1; level <= LevelData::MAX_SECTION * LevelData::LEVELS_PER_SECTION; ++level) {
        const std::string id = std::to_string(level);
        entries.emplace_back(
            Record{{"level_id", id},
                   {"stars", States::getData(States::key(States::LEVEL_STARS, id))},
                   {"friends_unlocked", States::getData(States::key(States::FRIENDS_REQUIREMENT_UNLOCKED, id))}});
    }
    return entries;
}

} // namespace

void LocalData::init()
{
    // The flag is set in the same step as it is tested, so a second call leaves the data of the
    // running game alone.
    if (std::exchange(initialized, true)) {
        return;
    }
    RankingGlobal::hasFacebookData = false;
    UserDataController::getInstance().setData(Record{{"id", 0},
                                                     {"facebook_id", 0},
                                                     {"name", "You!"},
                                                     {"locale", Application::instance().language()},
                                                     {"coins", States::getData(States::USER_DATA_COINS)},
                                                     {"max_level", States::getData(States::USER_DATA_MAX_LEVEL)},
                                                     {"hearts", HeartUtil::getHearts()},
                                                     {"hearts_date", Date::now()},
                                                     {"last_action", States::getData(States::USER_DATA_LAST_ACTION)}});

    // Reads the profile back, so this must stay after setData() above.
    const std::string section = std::to_string(LevelData::sectionOf(UserDataController::profile().maxLevel()));
    MapController::getInstance().setData(Record{{"current_section_id", section}}, std::make_shared<MobileMapModel>());
    LevelController::getInstance().setUserInitData(storedLevels(), true);
    FriendsController::getInstance().setData({});
}

void LocalData::initGlobal()
{
    List items;
    // An item that was never stored has no default and is left out, while a stored quantity of 0
    // still makes an entry.
    const auto addStored = [&](std::string_view name) {
        if (const Value quantity = States::getData(States::key(States::INVENTORY_ITEM_QUANTITY, name));
            !quantity.isNone()) {
            items.emplace_back(Record{{"itemId", name}, {"quantity", quantity}});
        }
    };
    std::ranges::for_each(PowerNames::LIST, addStored);
    std::ranges::for_each(BoosterNames::LIST, addStored);
    InventoryController::getInstance().init(items);
}

} // namespace ormelin
