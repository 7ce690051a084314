#pragma once

#include <string_view>

namespace ormelin {

// The steps of a level that the profile records. The number orders them.
struct UserLastActionData {
    static constexpr int MAP_INDEX = 1;
    static constexpr int PLAY_INDEX = 2;
    static constexpr int START_INDEX = 3;
    static constexpr int LOST_INDEX = 4;
    static constexpr int COMPLETE_INDEX = 5;
    static constexpr int CONTINUE_INDEX = 6;

    static constexpr std::string_view MAP_ACTION = "map";
    static constexpr std::string_view PLAY_ACTION = "play";
    static constexpr std::string_view START_ACTION = "start";
    static constexpr std::string_view LOST_ACTION = "lost";
    static constexpr std::string_view COMPLETE_ACTION = "complete";
    static constexpr std::string_view CONTINUE_ACTION = "continue";
};

} // namespace ormelin
