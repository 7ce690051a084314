#pragma once

#include "velloqengine/display/Displays.h"

namespace velloqengine {

class AbstractScreen;

// The controller of a main screen.
class IMainScreen {
public:
    virtual ~IMainScreen() = default;

    virtual void init(const ContainerPtr& parent, const std::shared_ptr<AbstractScreen>& screen) = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

} // namespace velloqengine
