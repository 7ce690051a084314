#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Opens and closes the lives window.
class HeartsOverController : public Singleton<HeartsOverController> {
public:
    using Singleton::Singleton;

    void loadAndShow() {}
};

} // namespace ormelin
