#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Opens and closes the gold store.
class StoreController : public Singleton<StoreController> {
public:
    using Singleton::Singleton;

    void loadAndShow() {}
    void hide() {}
};

} // namespace ormelin
