#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ClassicButton;

// The box that says the connection has failed. It locks the map until its one button closes it.
class ConnectionErrorView : public SelfHeld {
public:
    // Opens it on the stage, unless one is up.
    static void create();

    static inline bool isCreated = false;

private:
    void show(vec::Container& parent);
    void hide();
    void destroy();

    ContainerPtr backdrop_;
    ClipPtr content_;
    std::shared_ptr<ClassicButton> button_;
};

} // namespace ormelin
