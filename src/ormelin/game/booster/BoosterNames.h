#pragma once

#include <string_view>

namespace ormelin {

// A booster's name is also the id of its inventory item.
struct BoosterNames {
    static constexpr std::string_view EXTRA_MOVES = "extra_moves";
    static constexpr std::string_view EXTRA_JOKER = "extra_joker";
    static constexpr std::string_view EXTRA_ILUSION = "extra_ilusion";
    static constexpr std::string_view EXTRA_BOMB_MOVES = "extra_bomb_moves";
    static constexpr std::string_view EXTRA_FIREWORKS = "extra_fireworks";
    // A name only: there is no such booster.
    static constexpr std::string_view EXTRA_TIME = "extra_time";

    // The boosters whose units a guest keeps on the device.
    static constexpr std::string_view LIST[] = {EXTRA_ILUSION, EXTRA_MOVES,      EXTRA_JOKER,
                                                EXTRA_TIME,    EXTRA_BOMB_MOVES, EXTRA_FIREWORKS};
};

} // namespace ormelin
