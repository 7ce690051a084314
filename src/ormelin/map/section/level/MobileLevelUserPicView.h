#pragma once

#include "ormelin/map/section/level/BasicLevelPic.h"

namespace ormelin {

// The player's picture, which marks the newest level.
class MobileLevelUserPicView : public BasicLevelPic {
public:
    static std::shared_ptr<MobileLevelUserPicView> create(const SpritePtr& map, const std::string& photoUrl);
    MobileLevelUserPicView();

    // Glides when there is somebody to tell of the arrival, else jumps. It waits while the loading screen is up.
    void refreshPosition(Point point, const Callback<>& onArrival = {});

    // Puts it above everything on the map.
    void refreshUserIndex();
    void destroy();

    const ImagePtr image;

private:
    void redraw() override;
};

} // namespace ormelin
