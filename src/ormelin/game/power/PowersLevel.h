#pragma once

#include <string_view>

namespace ormelin {

// When a power may be offered.
struct PowersLevel {
    // The level that unlocks it; 0 for a name that is no power.
    static int getLevelByName(std::string_view name);
    // For a player whose highest level is `level`, on a level with that type of goal.
    static bool isPowerValidByName(int level, std::string_view name, std::string_view goalType);
};

} // namespace ormelin
