// The units that the player holds, and what powers and boosters add to a level.

#include "drive/Session.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryModel.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"

#include <algorithm>

namespace drive {

using namespace ormelin;

namespace {

Value units(Session&)
{
    Record counts;
    // Before the inventory exists the answer is an empty record, not a missing value, so a script
    // can look up a unit at any time.
    if (const auto& inventory = InventoryController::getInstance().model) {
        for (const auto& item : inventory->vItem) {
            counts.emplace(item->id, item->quantity());
        }
    }
    return counts;
}

Value extras(Session&)
{
    const auto& levels = LevelController::getInstance();
    if (!levels.view) {
        return {};
    }
    // Sorts the jokers among the extra pieces into plain blanks and illusions: of three jokers
    // with one illusion, "blanks" is 2 and "illusions" is 1. Jokers in the hand are not counted.
    const auto countBlanks = [&](bool isIllusion) {
        return std::ranges::count_if(levels.view->vPiecesExtra, [&](const PiecePtr& tile) {
            return tile->isJoker && tile->isIlusion == isIllusion;
        });
    };
    // A destroyed rocket stays in the model's list with its mark set, so the mark has to be tested
    // as well.
    const auto isLiveRocket = [](const ObstaclePtr& obstacle) { return obstacle->isRocket() && !obstacle->destroyed; };
    // The pieces are taken from the view, the rockets from the level's model. No bag counts as an
    // empty pouch.
    return Record{{"blanks", countBlanks(false)},
                  {"illusions", countBlanks(true)},
                  {"pouch", levels.view->bag ? levels.view->bag->vPieces.size() : 0},
                  {"rockets", std::ranges::count_if(levels.currLevelModel->vObstacleModel, isLiveRocket)}};
}

const StateField FIELDS[] = {
    {"units", units, StateField::Listing::unlisted},
    {"extras", extras, StateField::Listing::unlisted},
};

} // namespace

} // namespace drive
