#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The board under the level detail and the result, in which the friends' ranking stands.
class RankingPanel : public Owner {
public:
    // Where it hangs in either window, in design units.
    static constexpr Point PLACE{5, 491};

    // The clip is an mcRanking.
    RankingPanel(ClipPtr rankingClip, bool isBoss, double scale);

    // Shows a ready picture of the empty board, until the first redraw.
    void showPicture(TexturePtr texture);

    // Draws the clip anew. Its title and the friends' area give way to a connect button, unless they are forced.
    void redraw(bool isLoadingVisible, bool forceFriendsContainer);

    // Out from behind the window after a delay, and back.
    void drop(double delay);
    void rise();

    const ClipPtr clip;
    const SpritePtr container;

private:
    double scale_;
    ImagePtr picture_;
};

} // namespace ormelin
