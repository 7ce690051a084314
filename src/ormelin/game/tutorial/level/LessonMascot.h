#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

#include <string_view>

namespace ormelin {

// The mascot of a lesson's panel: a frame animation of the pose that the step has in the panel's art, each frame
// rasterised from that art. Drawing the frames takes longer than a frame's time, so they can be drawn ahead on other
// threads before the step shows, and the frame that shows it then only copies them.
struct LessonMascot {
    // The panel's art, which holds a pose for each step of every lesson.
    static constexpr std::string_view ART = "mcTutorialMobile";

    // For the step, counted from 0, at the scale that the panel will have. Drawn in place of what was drawn ahead
    // for another step and not taken.
    static void drawAhead(int step, double scale);

    // Takes the poses out of the panel's art and makes the step's frames, at the scale. What drawAhead() drew for the
    // same step and scale is taken, once it is drawn; anything else is let go of.
    static std::shared_ptr<gpu::MovieClip> create(vec::Clip& art, int step, double scale, double framesPerSecond);

    // Lets go of what was drawn ahead and not taken.
    static void forget();
};

} // namespace ormelin
