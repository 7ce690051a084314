#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

namespace platform {

// The plain, modal dialog in which a sandbox asks what the real service would. It is marked "Sandbox", and lies on
// the vector stage above everything else until one of its buttons is pressed.
struct SandboxDialog {
    struct Choice {
        // For scripts, which press "sandbox_" and this.
        std::string name;
        std::string label;
        Callback<> onChosen;
        bool isMain = false;
    };

    // From the next frame on, so that it covers whatever the asking call goes on to show.
    static void show(std::string title, std::string message, std::vector<Choice> choices);
};

} // namespace platform
