/*
 * Adds a crate, and chains over it if asked, to a tile's sprite and animates their removal. The
 * crate rests on its first frame until shatter gives it to the animation clock. The tweens belong
 * to the box.
 */
#include "ormelin/game/level/piece/PieceBox.h"

#include "ormelin/game/level/piece/BoardArt.h"
#include "platform/gpu/AnimationClock.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double FRAMES_PER_SECOND = 30;
constexpr double FADE_SECONDS = 1;
// The room that the art leaves around the cell for flying planks.
constexpr double MARGIN_UNITS = 32;

constexpr std::string_view CRATE = "mcPieceBox";

} // namespace

void PieceBox::drawAhead()
{
    BoardArt::drawAhead(CRATE);
}

PieceBox::PieceBox(gpu::Sprite& tile, bool isChained) : crate_(BoardArt::animation(CRATE, FRAMES_PER_SECOND))
{
    // The art starts 32 units, half a cell, up and left of the cell that it covers.
    crate_->setPosition(Point{-1, -1} * BoardArt::toPixels(MARGIN_UNITS));
    crate_->setTouchable(false);
    crate_->setLoops(false);
    tile.addChild(crate_);
    if (isChained) {
        chains_ = BoardArt::image("mcPieceChains");
        tile.addChild(chains_);
    }
}

bool PieceBox::unchain()
{
    // The fade doubles as the record of the unchaining: once alpha has dropped below 1, the chains
    // count as gone.
    if (!chains_ || chains_->alpha() < 1) {
        return false;
    }
    Tween::to(this, chains_, FADE_SECONDS).alpha(0).ease(ease::quintOut);
    return true;
}

void PieceBox::shatter(Callback<> onGone)
{
    // Looping is off, so the planks fly once. onGone runs when the fade has ended.
    gpu::AnimationClock::add(crate_);
    Tween::to(this, crate_, FADE_SECONDS).alpha(0).ease(ease::quintIn).onComplete(std::move(onGone));
}

} // namespace ormelin
