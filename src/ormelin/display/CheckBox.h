#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Makes a toggle of a vector clip whose frame 1 is "on" and frame 2 "off". It starts on.
class CheckBox : public Owner {
public:
    // With `useParent` the clip's parent takes the clicks.
    explicit CheckBox(ClipPtr clip, Callback<> onClick = {}, bool useParent = false);

    // Toggles, as a click does.
    void onClick();
    void destroy();

    bool enabled = true;

private:
    ClipPtr clip_;
    VectorPtr button_;
    Callback<> onClick_;
};

} // namespace ormelin
