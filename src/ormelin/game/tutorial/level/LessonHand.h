#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"
#include "velloqengine/display/Displays.h"

#include <vector>

namespace ormelin {

// The hand that shows, over and over, which tile to drag where.
class LessonHand : public Owner {
public:
    // Points of the stage.
    struct Drag {
        Point from;
        Point to;
    };

    // It appears after a second, unless there is nothing to show.
    void start(std::vector<Drag> drags);
    void destroy();

private:
    void appear();
    void drag(size_t index);
    void goBack(size_t index);
    void leave();
    void stayOnTop();

    std::vector<Drag> drags_;
    ImagePtr image_;
};

} // namespace ormelin
