/*
 * Lets a view override just the steps it needs; an override of destroy() calls this one to drop
 * the callbacks.
 */
#pragma once

#include "platform/core/SelfHeld.h"
#include "velloqengine/core/IDestroyable.h"
#include "velloqengine/display/Displays.h"

namespace velloqengine {

class AbstractView : public SelfHeld, public IDestroyable {
public:
    virtual void show(const ContainerPtr& /*parent*/) {}
    virtual void hide() {}
    virtual void build() {}
    void destroy() override { dropCallbacks(); }
};

} // namespace velloqengine
