#pragma once

#include "velloqengine/display/Displays.h"

namespace velloqengine {

// A main screen. It lives for the whole run, and is built at each entry and destroyed at each exit.
// show() must lead to transitionInComplete() and hide() to transitionOutComplete(), or the switch never ends.
class AbstractScreen : public Owner {
public:
    explicit AbstractScreen(std::string_view screenId) : id(screenId) {}

    virtual void build() {}
    virtual void show(const ContainerPtr& /*parent*/) {}
    virtual void hide() {}
    virtual void destroy() {}

    const std::string id;

protected:
    void transitionOutComplete();
    void transitionInComplete();

private:
    void reportLater(std::string_view eventType);
};

} // namespace velloqengine
