/*
 * Draws a tile's picture from the clip "mcPiece" and keeps it as a texture under the look's id.
 * Looks with equal ids share one texture, so whatever draw reads must also be in id(). A new field
 * that changes the picture has to be added to both.
 */
#include "ormelin/game/level/piece/PieceLook.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/piece/PieceModel.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

#include <cmath>

namespace ormelin {

namespace {

// The frames of "mcPiece", in the order of PieceLook::Face.
constexpr std::string_view FRAMES[] = {"plain",        "playable", "gold", "ilusion", "bomb",
                                       "ilusion_bomb", "target",   "hat",  "hole"};

std::string_view frameOf(const PieceLook& look)
{
    // Only a plain blank has a frame of its own; a blank that is a bomb keeps the "bomb" frame.
    const bool isBlank = look.letter == PieceModel::BLANK || look.letter == PieceModel::USED_BLANK;
    return isBlank && look.face == PieceLook::Face::plain ? "blank" : FRAMES[static_cast<int>(look.face)];
}

// Takes the text even when hidden, so the callers need not tell the cases apart.
void showBadge(vec::Clip& badge, bool isShown, const std::string& text)
{
    badge.text("$text")->setText(text);
    badge.setVisible(isShown);
}

ClipPtr draw(const PieceLook& look)
{
    auto art = vec::Clip::create("mcPiece");
    art->gotoAndStop(frameOf(look));
    // Looked up after the change of frame, and filled only where the frame has such a field.
    if (const auto letter = art->findText("$char")) {
        // Repeats the letter 0 or 1 times: USED_BLANK gives an empty text instead of a '#'.
        letter->setText(std::string(look.letter == PieceModel::USED_BLANK ? 0 : 1, look.letter));
    }
    art->child("$fixer")->setVisible(look.isFixed);
    const bool isBomb = look.face == PieceLook::Face::bomb || look.face == PieceLook::Face::ilusionBomb;
    // One countdown feeds two badges. A bomb shows it in $timer even at 0, as after an explosion;
    // other faces show it in $turns, and only above 0.
    showBadge(*art->clip("$timer"), isBomb, std::to_string(look.countdown));
    showBadge(*art->clip("$turns"), !isBomb && look.countdown > 0, std::to_string(look.countdown));
    showBadge(*art->clip("$multiplier"), look.multiplier > 0, fmt::format("x{}", look.multiplier));
    return art;
}

} // namespace

std::string PieceLook::id() const
{
    // Uses the frame's name rather than the face, so a plain blank starts with "piece_blank".
    return fmt::format("piece_{}_{}_{}_{}{}", frameOf(*this), letter, countdown, multiplier, isFixed ? "_fixed" : "");
}

// As large as it is ever shown: what can be dragged at the size of a dragged tile, the rest at that of the zoomed
// board.
TexturePtr PieceLook::texture() const
{
    return TextureData::get(id(), [this] {
        const bool staysOnBoard =
            face == Face::gold || face == Face::playable || face == Face::hat || face == Face::hole;
        const double side = staysOnBoard ? LevelData::SCALE_GRID * LevelData::MOBILE_ZOOM : LevelData::SCALE_SELECTED;
        const ClipPtr art = draw(*this);
        // Rounded up to whole pixels: for a side of 52.5 and art 50 wide, the scale is 53 / 50 =
        // 1.06.
        return TextureUtil::getTextureAndApplyScale(*art, std::ceil(side) / art->width());
    });
}

} // namespace ormelin
