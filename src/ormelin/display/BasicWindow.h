#pragma once

#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

// A sliding window that locks the map and dims the lower layer. Unlocking the map is the subclass's choice.
class BasicWindow : public SlidingWindow {
protected:
    using SlidingWindow::SlidingWindow;

    // The first step of opening.
    void lockAndDim();
};

} // namespace ormelin
