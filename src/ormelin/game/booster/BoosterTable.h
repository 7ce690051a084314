#pragma once

#include <span>
#include <string_view>

namespace ormelin {

// What is fixed about a booster.
struct BoosterFacts {
    std::string_view name;
    std::string_view descriptionKey;
    int price;
    int unlockLevel;
    int iconFrame;
    bool actsDuringPlay;
};

struct BoosterTable {
    static std::span<const BoosterFacts> all();
};

// When a booster is unlocked.
struct BoostersLevel {
    // 0 for a name that is no booster.
    static int getLevelByName(std::string_view name);
    // For a player whose highest level is `level`.
    static bool isBoosterValid(int level, std::string_view name) { return level >= getLevelByName(name); }
};

} // namespace ormelin
