#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The boosters chosen before a level.
class BoosterController : public Singleton<BoosterController> {
public:
    using Singleton::Singleton;

    void init() {}
};

} // namespace ormelin
