#pragma once

#include <string>
#include <string_view>

namespace ormelin {

// What limits a level.
struct LevelChallengeType {
    static constexpr std::string_view PLAYS = "plays";
    static constexpr std::string_view TIME = "time";

    // The label of the limit's counter.
    static std::string getTextByType(std::string_view type);
};

} // namespace ormelin
