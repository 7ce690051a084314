#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ImageObject;

// The board under the level detail and the result, in which the friends' ranking stands.
class RankingPanel : public Owner {
public:
    static constexpr std::string_view CLIP = "mcRanking";

    // Where it hangs in either window, in design units.
    static constexpr Point PLACE{5, 491};

    // It is unseen until it drops.
    RankingPanel(bool isBoss, double scale);

    // Shows a ready picture of the empty board, until the first redraw.
    void showPicture(ImagePtr picture);

    // Draws the clip anew, a few parts a frame; the picture before stays until the new one is whole. Its title and the
    // friends' area give way to a connect button, unless they are forced.
    void redraw(bool isLoadingVisible, bool forceFriendsContainer);

    // Out from behind the window, and back.
    void drop();
    void rise();

    const ClipPtr clip;
    const SpritePtr container;

private:
    void onDrawn();

    double scale_;
    ImagePtr picture_;
    std::shared_ptr<ImageObject> drawn_;
    std::shared_ptr<ImageObject> drawing_;
};

} // namespace ormelin
