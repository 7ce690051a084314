#pragma once

#include "velloqengine/core/IMainScreen.h"

namespace velloqengine {

struct ScreenEvent;

// Carries out ScreenEvent::CHANGE_SCREEN: hides the outgoing controller, switches the screen, starts the incoming
// controller. A request for the current screen restarts its controller alone.
class MainScreenController : public Singleton<MainScreenController> {
public:
    using Singleton::Singleton;

    void init(ContainerPtr root);

    // The controller lives for the whole run.
    void addScreen(std::shared_ptr<AbstractScreen> screen, IMainScreen& controller, bool destroyCurrentScreen = true);

    // Starts the incoming controller a moment after the switch.
    bool isMobile = false;

private:
    struct Entry {
        IMainScreen* controller;
        bool destroyCurrentScreen;
    };

    void onChangeScreen(const ScreenEvent& event);
    void changeTo(const std::string& id);

    std::map<std::string, Entry> entries_;
    ContainerPtr root_;
};

} // namespace velloqengine
