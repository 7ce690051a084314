#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Shows and grants prizes.
class RewardsController : public Singleton<RewardsController> {
public:
    using Singleton::Singleton;

    void init() {}
};

} // namespace ormelin
