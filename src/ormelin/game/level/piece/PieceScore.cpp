/*
 * Writes the score as plain digits into the "mcPieceScore" clip, in the given colour.
 */
#include "ormelin/game/level/piece/PieceScore.h"

#include "ormelin/game/level/piece/FloatingText.h"

namespace ormelin {

ClipPtr PieceScore::createContent(int score, Color color)
{
    return FloatingText::createArt("mcPieceScore", std::to_string(score), color);
}

} // namespace ormelin
