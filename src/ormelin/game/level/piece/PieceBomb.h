#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class PieceView;

// The bomb that a tile carries: its fuse, its ticking and its explosion. The moves left are the tile's countdown.
class PieceBomb : public Owner {
public:
    PieceBomb(PieceView& tile, int moves);
    ~PieceBomb() override;

    // A word has been accepted.
    void tick();
    bool hasExploded() const { return hasExploded_; }
    // Fits the fuse to a face of that width, and puts it on top.
    void layOut(double faceWidth);

private:
    void showMoves(int moves);
    void explode();

    PieceView& tile_;
    std::shared_ptr<gpu::MovieClip> fuse_;
    bool canTick_ = true;
    bool hasExploded_ = false;
    Scope countUp_{this};
};

} // namespace ormelin
