#pragma once

#include "velloqengine/Prelude.h"
#include "velloqengine/core/IDestroyable.h"

namespace velloqengine {

// A row of a list.
class ItemView : public Owner, public IDestroyable {
public:
    void destroy() override { dropCallbacks(); }
};

} // namespace velloqengine
