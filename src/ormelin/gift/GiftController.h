#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Sends and accepts gifts of lives.
class GiftController : public Singleton<GiftController> {
public:
    using Singleton::Singleton;

    void init() {}
};

} // namespace ormelin
