#pragma once

#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

// What the gold store and the offers have in common. StoreController opens and closes them.
class StoreWindow : public SlidingWindow {
public:
    static constexpr double DARKNESS = 0.8;

    virtual void show() = 0;

    // False while the window waits for the answer to its own order.
    virtual bool canBeClosed() const { return true; }

protected:
    using SlidingWindow::SlidingWindow;

    // Locks the map, dims all but the top bar, and slides the clip in below the top bar with its "$close" bound.
    void open(const ClipPtr& clip);
};

} // namespace ormelin
