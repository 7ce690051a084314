#pragma once

#include <string_view>

namespace ormelin {

// The kinds of request. A product is bought for money; every other kind asks for gold.
struct Transaction {
    static constexpr std::string_view HEARTS = "hearts_transaction";
    static constexpr std::string_view HEARTS_1 = "hearts_1_transaction";
    static constexpr std::string_view FRIENDS = "friends_transaction";
    static constexpr std::string_view COINS = "coins_transaction";
    static constexpr std::string_view NEW_CHANCE = "new_chance_transaction";
    static constexpr std::string_view NEW_CHANCE_BEFORE = "new_chance_before_transaction";
    static constexpr std::string_view COINS_FOR_POWER = "coins_for_power_transaction";
    static constexpr std::string_view COINS_FOR_BOOSTER = "booster";
    static constexpr std::string_view REMOVE_AD = "remove_ad";

    static constexpr std::string_view SEVENTH_PIECE = "seventh_piece_transaction";
    static constexpr std::string_view STARTER_PACK = "starter_pack";
    static constexpr std::string_view SUPER_PACK = "super_pack";
    static constexpr std::string_view CHAMPIONS_PACK = "champions_pack";

    // The app store's id of the starter pack.
    static constexpr std::string_view STARTER_PACK_PRODUCT = "spen_1";
    static constexpr std::string_view SEVENTH_PIECE_PRODUCT = "pcen_1";

    // In gold.
    static constexpr int HEART_PRICE = 240;

    static constexpr bool isProduct(std::string_view kind)
    {
        return kind == SEVENTH_PIECE || kind == STARTER_PACK || kind == SUPER_PACK || kind == CHAMPIONS_PACK;
    }
};

} // namespace ormelin
