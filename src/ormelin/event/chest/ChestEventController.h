#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The chests that an event puts on the map. It is off on a touch device.
class ChestEventController : public Singleton<ChestEventController> {
public:
    using Singleton::Singleton;

    void init() {}
    void show(const ContainerPtr& /*parent*/) {}
};

} // namespace ormelin
