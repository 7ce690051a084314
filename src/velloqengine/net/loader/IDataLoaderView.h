#pragma once

#include "velloqengine/core/IDestroyable.h"
#include "velloqengine/display/Displays.h"

namespace velloqengine {

// The notice that is shown during a wait. Showing it twice, or destroying it twice, does nothing.
class IDataLoaderView : public IDestroyable {
public:
    virtual void create(const ContainerPtr& parent) = 0;
};

} // namespace velloqengine
