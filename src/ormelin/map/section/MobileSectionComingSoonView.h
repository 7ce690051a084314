#pragma once

#include "ormelin/map/MapPicture.h"

namespace ormelin {

// The panel above the last section, which tells of levels to come.
class MobileSectionComingSoonView {
public:
    MobileSectionComingSoonView(gpu::Sprite& section, MapStreamer& streamer);

private:
    std::vector<std::shared_ptr<MapPicture>> bands_;
};

} // namespace ormelin
