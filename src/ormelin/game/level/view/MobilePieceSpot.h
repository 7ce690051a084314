#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The marker of a hand slot. Only that of a locked slot is seen, and a tap on it offers the slot for sale.
// Held by shared_ptr.
class MobilePieceSpot : public Owner {
public:
    explicit MobilePieceSpot(bool isEnabled) : enabled(isEnabled) {}

    // On top of the lower layer.
    void createImage(Point position);
    void setIndex();
    void destroy();

    const bool enabled;
    // Null before createImage() and after destroy().
    ImagePtr image;

private:
    void openOffer();
    void closeOffer();

    SpritePtr offer_;
};

} // namespace ormelin
