#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The app store's billing.
class AndroidMarketController : public Singleton<AndroidMarketController> {
public:
    using Singleton::Singleton;

    void create() {}
};

} // namespace ormelin
