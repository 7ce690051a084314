#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The crate that a box tile shows in place of a face, and its chains.
class PieceBox : public Owner {
public:
    PieceBox(gpu::Sprite& tile, bool isChained);

    // Draws the crate's frames, a few dozen of them, before the level that shows it is built.
    static void drawAhead();

    // False when there are none left to take off. A hit in the same frame as the last still finds them.
    bool unchain();
    void shatter(Callback<> onGone);

private:
    std::shared_ptr<gpu::MovieClip> crate_;
    ImagePtr chains_;
};

} // namespace ormelin
