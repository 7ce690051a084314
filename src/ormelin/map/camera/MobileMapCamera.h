#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct MapCameraEvent;

// Moves the map so that a point of it comes to the middle of the screen. It hears MapCameraEvent.
class MobileMapCamera : public Owner {
public:
    static constexpr double GLIDE_TIME = 2;

    // `updateScreen` follows every move, to keep the map within its bounds.
    MobileMapCamera(SpritePtr map, Callback<> updateScreen);

    // Where the map has to stand for the point to be in the middle, bounds aside.
    Point getFinalPosition(Point point) const { return center_ - point; }

    void refreshPosition(Point position, bool tween = false);

    // Ends a glide where it is.
    void stop();
    void destroy() { dropCallbacks(); }

private:
    void onRefreshPosition(const MapCameraEvent& event);

    SpritePtr map_;
    Callback<> updateScreen_;
    Point center_;
};

} // namespace ormelin
