#pragma once

#include "velloqengine/core/IDestroyable.h"
#include "velloqengine/display/Displays.h"

namespace velloqengine {

// A waiting mark for a download, shown at the centre of a container.
class ContentLoaderView : public IDestroyable {
public:
    ContentLoaderView(VectorPtr mark, vec::Container& parent);

    void destroy() override;

private:
    VectorPtr mark_;
};

} // namespace velloqengine
