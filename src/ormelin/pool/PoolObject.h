#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// One entry of the pool.
struct PoolObject {
    std::shared_ptr<Owner> object;
    bool isAvailable = true;
};

} // namespace ormelin
