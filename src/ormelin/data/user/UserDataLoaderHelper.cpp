/*
 * Spreads one server reply over the controllers that keep the player's data. The user is installed
 * as the profile before the levels are handed on, because merging the stars reads the profile's
 * highest level. Inventory and friends are taken up when the reply holds them or when no model
 * exists yet, and progress for Facebook is sent last. The inbox is built separately from cached
 * gifts, whose sender names are looked up in the friends model, so friends belong before it.
 */
#include "ormelin/data/user/UserDataLoaderHelper.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Resource.h"
#include "ormelin/data/user/SyncFacebookData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/map/MapController.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/store/pack/PackGrants.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace ormelin {

namespace {

// The server's entries, with the stars that were won on this device wherever those are more.
List withDeviceStars(const List& serverEntries)
{
    std::map<std::string, Value> entries;
    for (const Value& entry : serverEntries) {
        entries[entry["level_id"].toText()] = entry;
    }
    // The highest level may be one past the last, hence the second bound.
    for (int level = 1; level <= UserDataController::profile().maxLevel() && level <= LevelData::MAX_LEVEL; ++level) {
        const std::string id = std::to_string(level);
        const int stars = States::getData(States::key(States::LEVEL_STARS, id)).toInt();
        // Levels without stars on the device stop at the first test, so the lookup adds no blank
        // entry for them. With 3 stars here and 2 from the server the entry becomes 3; the other
        // way round it stays as the server sent it.
        if (stars > 0 && stars > entries[id]["stars"].toInt()) {
            entries[id].set("level_id", id);
            entries[id].set("stars", stars);
        }
    }
    List merged;
    // The map sorts ids as text, so "10" comes before "2" in the merged list.
    for (const auto& [id, entry] : entries) {
        merged.push_back(entry);
    }
    return merged;
}

} // namespace

void UserDataLoaderHelper::loadUserData(const Value& reply)
{
    const Value& user = reply["user"][0];
    ResourceManager::getInstance().store(Resource::INIT, reply);
    UserDataController::getInstance().setData(user);
    MapController::getInstance().setData(user["map"]);
    LevelController::getInstance().setUserInitData(withDeviceStars(reply["level"].list()));

    // The second condition gives the first load a model even when the reply has no inventory.
    if (reply.has("inventory") || !InventoryController::getInstance().model) {
        loadUserDataInventory(reply);
    }
    if (reply.has("friend") || !FriendsController::getInstance().model) {
        loadUserDataFriend(reply);
    }
    UserInterfaceController::getInstance().refreshProfile();

    if (const Value progress = SyncFacebookData::getMobileToFacebook();
        RankingGlobal::hasFacebookData && !progress.isNone()) {
        GameRequestController::getInstance().syncObject({{"data", progress}});
    }
}

void UserDataLoaderHelper::loadUserDataInventory(const Value& reply)
{
    InventoryController::getInstance().init(reply["inventory"].list());
    // Boosters and pending packs wait for a reply that really holds an inventory, not the empty
    // list used in its place.
    if (!reply["inventory"].isNone()) {
        BoosterController::getInstance().init();
        PackGrants::sendPending();
    }
}

void UserDataLoaderHelper::loadUserDataFriend(const Value& reply)
{
    const bool isPermitted = FacebookSessionController::getInstance().hasFriendsPermission();
    const Value& friends = reply["friend"][0];
    // Without the permission, or with an empty list, the controller gets a none value.
    FriendsController::getInstance().setData(isPermitted && !friends.list().empty() ? friends : Value());
}

void UserDataLoaderHelper::loadUserDataInbox()
{
    if (const auto& profile = UserDataController::getInstance().model) {
        profile->deserializeGiftsReceived(ResourceManager::getInstance().retrieve(Resource::RECEIVED_GIFTS));
        InboxController::getInstance().mountInbox();
    }
}

} // namespace ormelin
