#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/DataFolder.h"
#include "platform/host/HostOptions.h"

#include <memory>

namespace platform {

struct DeviceOptions;

// What the window and the headless host share: the device's set-up, and the way of input into the game.
// There is one host at a time.
class Host {
public:
    // What shows where nothing is drawn.
    static constexpr Color BACKGROUND = 0x000000;

    Host(const Host&) = delete;

    // Returns once everything is saved.
    virtual ~Host();

    // In stage pixels. The vector list is asked first, then the GPU layer.
    void press(Point point);
    void move(Point point);
    void release(Point point);

    void pressBack();
    void setInBackground(bool isInBackground);

    // The game hears of it in the next frame, in the foreground.
    void openLink(const std::string& link);

    virtual void runFrame() = 0;

    // Gives the game its notice, and the frames it needs to wind up.
    void quit();

protected:
    Host() = default;

    // Throws std::runtime_error when the folder is not held, or the device cannot start.
    void setUp(std::unique_ptr<DataFolder> folder, const HostOptions& options, const DeviceOptions& device);

    // Saves everything and lets go of the folder. May be called twice.
    void tearDown();

    // True when the game was started a second time.
    bool receiveLinks();

private:
    std::unique_ptr<DataFolder> folder_;
    Point pointer_;
    bool isPressed_ = false;
    bool hasQuit_ = false;
};

} // namespace platform
