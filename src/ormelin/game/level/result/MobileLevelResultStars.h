#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;

// The three stars of the result window. Those won fly in one by one; a new one bursts and sends its gold to the top
// bar, which comes down for it. Letting go of this object ends all that has not happened yet.
class MobileLevelResultStars : public Owner {
public:
    MobileLevelResultStars(const LevelModel& level, double scale);

    // For the window to place.
    const SpritePtr container;

private:
    ImagePtr addStar(std::string_view picture, int order);
    void flyIn(int order, bool isNew);

    double scale_;
};

} // namespace ormelin
