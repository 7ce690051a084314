#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The powers used during a level.
class PowersController : public Singleton<PowersController> {
public:
    using Singleton::Singleton;

    // Brings the power panel to the front, if there is one.
    void setViewIndex() {}
};

} // namespace ormelin
