#pragma once

#include "platform/core/Signal.h"
#include "platform/host/DeviceLocale.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the game sees of its host, whichever that is.
class Application : public Owner {
public:
    static Application& instance();

    // The game has come back to the foreground; it has gone to the background.
    Signal<> activated;
    Signal<> deactivated;

    // The program is about to end. It runs on, unseen, for a little over half a second.
    Signal<> exiting;

    Signal<> backPressed;

    // The game was started, or started again, with a deep link. That of the launch comes in the first frame.
    Signal<const std::vector<std::string>&> invoked;

    // The size of the stage, in pixels. It does not change with the window's.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // That of a phone two inches wide, so that every size shows as much of the map.
    double dpi() const { return screenWidth_ / 2.0; }

    // The device's language, such as "en" or "pt_BR".
    const std::string& language() const { return language_; }

    // How the device writes money: its currency, its marks and where the sign goes.
    const MoneyFormat& money() const { return money_; }

    static std::string version();

    bool isActive() const { return isActive_; }

    // A headless host always steps 60 frames a second.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond) { frameRate_ = std::max(framesPerSecond, 1); }

    // Whether the screen saver is held off.
    bool keepsAwake() const { return keepsAwake_; }
    void setKeepsAwake(bool keepsAwake) { keepsAwake_ = keepsAwake; }

    // Ends the program after this frame, with everything saved. The first status asked for holds.
    void exit(int status = 0) { exitStatus_ = exitStatus_.value_or(status); }
    std::optional<int> exitStatus() const { return exitStatus_; }

private:
    friend class Host;
    Application() = default;

    int screenWidth_ = 480;
    int screenHeight_ = 800;
    std::string language_ = "en";
    MoneyFormat money_;
    bool isActive_ = true;
    int frameRate_ = 60;
    bool keepsAwake_ = false;
    std::optional<int> exitStatus_;
};

} // namespace platform
