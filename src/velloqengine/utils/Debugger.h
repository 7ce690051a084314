#pragma once

#include <string_view>

namespace velloqengine {

// The engine's debug log. There is no page console and no debug panel here, so every channel ends in the debug output.
struct Debugger {
    enum Channel { TRACE, FIREBUG, SCREEN_DEBUG_VIEW };

    static void init(int channel = TRACE);

    // Throws when the channel is none of the three.
    static void log(std::string_view text, std::string_view type = "DEFAULT");
};

} // namespace velloqengine
