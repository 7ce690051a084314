#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The games service.
class GooglePlayController : public Singleton<GooglePlayController> {
public:
    using Singleton::Singleton;

    void init() {}
};

} // namespace ormelin
