#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The keys under which the profile lives in the local store, and the defaults of a fresh install.
struct States {
    static constexpr std::string_view GAME_NAME = "ormelin_";

    // The most gold that the store holds, far above what purchases and prizes add up to.
    static constexpr int64_t MOST_GOLD = 1'000'000;

    static constexpr std::string_view USER_DEVICE_ID = "ormelin_user_device_id";
    static constexpr std::string_view USER_DATA_COINS = "ormelin_user_data_coins";
    static constexpr std::string_view USER_DATA_MAX_LEVEL = "ormelin_user_data_max_level";
    static constexpr std::string_view USER_DATA_HEARTS = "ormelin_user_data_hearts";
    static constexpr std::string_view USER_DATA_HEARTS_DATE = "ormelin_user_data_hearts_date";
    static constexpr std::string_view USER_DATA_SEVENTH_PIECE = "ormelin_user_data_seventh_piece";
    static constexpr std::string_view MAP_CURRENT_SECTION_ID = "ormelin_map_current_section_id";
    static constexpr std::string_view USER_PAYING = "ormelin_user_paying";
    static constexpr std::string_view USER_DATA_LAST_ACTION = "ormelin_user_last_action";
    static constexpr std::string_view USER_DATA_COINS_TO_SAVE = "ormelin_user_coins_to_save";

    // This one is kept apart, in the platform's secret store.
    static constexpr std::string_view USER_DATA_ACCESS_TOKEN = "ormelin_user_access_token";

    // Followed by the id of a level or an item: see key().
    static constexpr std::string_view LEVEL_MAX_POINTS = "ormelin_level_max_points";
    static constexpr std::string_view LEVEL_STARS = "ormelin_level_stars_";
    static constexpr std::string_view FRIENDS_REQUIREMENT_UNLOCKED = "ormelin_friends_requirement_unlocked_";
    static constexpr std::string_view INVENTORY_ITEM_QUANTITY = "ormelin_inventory_item_quantity_";

    // Reserved.
    static constexpr std::string_view USER_DATA_ID = "ormelin_user_data_id";
    static constexpr std::string_view USER_DATA_LOCALE = "ormelin_user_data_locale";
    static constexpr std::string_view USER_DATA_UPDATEAT = "ormelin_user_data_updateAt";
    static constexpr std::string_view USER_DATA_FACEBOOK_ID = "ormelin_user_data_facebook_id";
    static constexpr std::string_view USER_DATA_NAME = "ormelin_user_data_name";
    static constexpr std::string_view USER_DATA_ENERGY = "ormelin_user_data_energy";
    static constexpr std::string_view USER_DATA_HEARTS_DATE_LAST = "ormelin_heart_last_usage_last";
    static constexpr std::string_view INVENTORY = "ormelin_inventory_";

    static std::string key(std::string_view prefix, std::string_view id) { return std::string(prefix).append(id); }

    // The stored value, or else the key's default, which for most is none.
    static Value getData(std::string_view key);

    // None brings the default back.
    static void setData(std::string_view key, const Value& value);
};

} // namespace ormelin
