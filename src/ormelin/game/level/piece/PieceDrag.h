#pragma once

#include "ormelin/game/level/piece/PieceView.h"
#include "velloqengine/core/IUpdatable.h"

namespace platform::gpu {
struct Touch;
}

namespace ormelin {

// Makes a tile follow the finger, for as long as it exists.
class PieceDrag : public Owner, public IUpdatable {
public:
    PieceDrag(PieceView& tile, PieceView::MoveHandler onMove, PieceView::ReleaseHandler onRelease);

    void update() override;
    // For good. A drag under way ends without a release.
    void stop();

private:
    void onTouch(const gpu::Touch& touch);
    void pickUp();
    void follow(const gpu::Touch& touch);
    void drop();

    PieceView& tile_;
    PieceView::MoveHandler onMove_;
    PieceView::ReleaseHandler onRelease_;
    bool isHeld_ = false;
};

} // namespace ormelin
