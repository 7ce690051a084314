#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The panel's star bar. On a boss level it is never seen, but still counts and sounds.
class MobileLevelDataStarsView : public Owner {
public:
    MobileLevelDataStarsView(const SpritePtr& panel, int centerX, double scale, bool isBoss);

    // Counts the stars at once, and moves the bar to the fill.
    void refreshMaskScale(double fill);

    // The stars earned in this play.
    int amount = 0;

    // The background.
    ImagePtr image;

private:
    void checkMarks();
    void earnStar(int number);

    SpritePtr parent_;
    double fullWidth_;
    bool isBoss_;
    SpritePtr bar_;
    std::vector<ImagePtr> emptyStars_;
    TexturePtr goldStar_;
    int highestShown_ = 0;
};

} // namespace ormelin
