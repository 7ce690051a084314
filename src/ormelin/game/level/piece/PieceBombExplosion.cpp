/*
 * Plays the blast once over a tile and then disposes of it. The clip is added to the tile's parent
 * and its tween belongs to programOwner(), so it neither fades nor leaves with the tile.
 */
#include "ormelin/game/level/piece/PieceBombExplosion.h"

#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "platform/gpu/AnimationClock.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double FRAMES_PER_SECOND = 30;
constexpr double SHOWN_SECONDS = 1;
constexpr double FADE_SECONDS = 1;
constexpr Point OFFSET{-2, -2};

} // namespace

void PieceBombExplosion::create(const PieceView& tile)
{
    gpu::Sprite* parent = tile.piece->parent();
    // A tile that is not on display has nowhere to show a blast.
    if (!parent) {
        return;
    }
    const auto blast = BoardArt::animation("mcExplosion", FRAMES_PER_SECOND);
    blast->setLoops(false);
    blast->setTouchable(false);
    // With the pivot in the middle, the position below is that of the blast's centre.
    blast->centerPivot();
    blast->setPosition(tile.faceBounds().center() + OFFSET);
    parent->addChild(blast);
    gpu::AnimationClock::add(blast);
    // Opaque for one second, faded during the next, and disposed of after two.
    Tween::to(programOwner(), blast, FADE_SECONDS)
        .alpha(0)
        .delay(SHOWN_SECONDS)
        .ease(ease::quintIn)
        .onComplete({programOwner(), [blast] { blast->dispose(); }});
}

} // namespace ormelin
