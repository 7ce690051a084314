#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The kinds of request for gold.
struct Transaction {
    static constexpr std::string_view COINS = "coins_transaction";
    static constexpr std::string_view NEW_CHANCE = "new_chance_transaction";
    static constexpr std::string_view SEVENTH_PIECE = "seventh_piece_transaction";
    static constexpr std::string_view COINS_FOR_POWER = "coins_for_power_transaction";
    static constexpr std::string_view COINS_FOR_BOOSTER = "booster";
};

} // namespace ormelin
