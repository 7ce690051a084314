/*
 * Snaps a dropped tile to the cell that the lesson's step wants, or gives nothing where the tile
 * does not belong.
 */
#include "ormelin/game/tutorial/TutorialHelper.h"

#include "ormelin/game/tutorial/LessonScript.h"

#include <cstdlib>

namespace ormelin {

std::optional<Cell> TutorialHelper::findCell(int levelNumber, int turn, char letter, Cell dropped)
{
    const LessonScript* script = LessonScript::find(levelNumber);
    const LessonStep* step = script ? script->step(turn) : nullptr;
    if (!step || step->kind != LessonStep::Kind::letters) {
        return dropped;
    }
    for (const auto& wanted : step->placements()) {
        const int distance = std::abs(wanted.cell.x - dropped.x) + std::abs(wanted.cell.y - dropped.y);
        // The cell itself or a direct neighbour will do: for {4, 3}, a drop on {4, 4} counts, but
        // {5, 4} is 2 away.
        if (wanted.handLetter() == letter && distance <= 1) {
            return wanted.cell;
        }
    }
    return {};
}

} // namespace ormelin
