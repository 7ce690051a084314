#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The maker's logo, the first thing on the screen.
class VelloqLogoView {
public:
    explicit VelloqLogoView(vec::Container& parent);

    void destroy();

private:
    ClipPtr content_;
};

} // namespace ormelin
