/*
 * Builds the boosters from the table and decides which three a level offers; the charge and the
 * start of play both go through that same offer. A selected booster that the level does not offer
 * is therefore neither paid for nor used. The slots change the shared models, isBoosterOk()
 * settles what has no units, and executeBoosters() lets the selected ones act. setData() has to
 * run before any of this.
 */
#include "ormelin/game/booster/BoostersModel.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/game/booster/BoosterTable.h"
#include "ormelin/game/booster/BoosterUtil.h"
#include "ormelin/game/booster/behaviour/ExtraFireworksBooster.h"
#include "ormelin/game/booster/behaviour/ExtraMovesBooster.h"
#include "ormelin/game/booster/behaviour/ExtraTileBoosters.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"

namespace ormelin {

namespace {

std::shared_ptr<BasicBooster> makeBehaviour(std::string_view name)
{
    if (name == BoosterNames::EXTRA_MOVES) {
        return std::make_shared<ExtraMovesBooster>();
    }
    if (name == BoosterNames::EXTRA_JOKER) {
        return std::make_shared<ExtraJokerBooster>();
    }
    if (name == BoosterNames::EXTRA_ILUSION) {
        return std::make_shared<ExtraIlusionBooster>();
    }
    if (name == BoosterNames::EXTRA_FIREWORKS) {
        return std::make_shared<ExtraFireworksBooster>();
    }
    // Each bomb asks for its extra moves as it is made.
    return std::make_shared<BasicBooster>();
}

} // namespace

void BoostersModel::setData()
{
    // Slots that still share the old objects keep them alive but no longer affect this model.
    boosters_.clear();
    for (const BoosterFacts& facts : BoosterTable::all()) {
        // The item has to exist first, since the booster looks it up just once, in its
        // constructor.
        InventoryController::getInstance().create(facts.name, InventoryController::STARTING_UNITS);
        boosters_.emplace(facts.name, std::make_shared<BoosterModel>(facts, makeBehaviour(facts.name)));
    }
}

BoostersModel::Offer BoostersModel::getBoostersByLevel(const LevelModel& level) const
{
    const auto offer = [this](std::string_view second, std::string_view third) {
        return Offer{getBoosterByName(BoosterNames::EXTRA_MOVES), getBoosterByName(second), getBoosterByName(third)};
    };
    // The first goal alone decides, so a level needs at least one. With ILUSION first, a level
    // with a bomb offers moves, bomb moves and ilusion, one without it moves, joker and ilusion.
    // Otherwise the third slot holds bomb moves or fireworks, after moves and joker.
    if (level.vGoals.front().type == LevelGoalType::ILUSION) {
        return offer(level.hasBomb() ? BoosterNames::EXTRA_BOMB_MOVES : BoosterNames::EXTRA_JOKER,
                     BoosterNames::EXTRA_ILUSION);
    }
    return offer(BoosterNames::EXTRA_JOKER,
                 level.hasBomb() ? BoosterNames::EXTRA_BOMB_MOVES : BoosterNames::EXTRA_FIREWORKS);
}

std::shared_ptr<BoosterModel> BoostersModel::getBoosterByName(std::string_view name) const
{
    const auto entry = boosters_.find(name);
    return entry == boosters_.end() ? nullptr : entry->second;
}

bool BoostersModel::isBoosterActiveDuringGame(std::string_view name) const
{
    const auto booster = getBoosterByName(name);
    return booster && booster->isActive && booster->isActiveDuringGame;
}

bool BoostersModel::isBoosterOk(const LevelModel& level, bool createWarning) const
{
    int total = 0;
    std::string lastSelected;
    // The entries are used without a null check: every name offered is in the table, and setData()
    // has made them all.
    for (const auto& booster : getBoostersByLevel(level)) {
        if (booster->isActive) {
            // Units held are free. With moves (450) without units and a joker (800) with two, both
            // selected, the total is 450.
            total += booster->amount() <= 0 ? booster->cost : 0;
            lastSelected = booster->name;
        }
    }
    // A total of 0 passes with any balance that is not negative, and then nothing is charged.
    const bool isCovered = UserDataController::profile().coins() >= total;
    if (createWarning && !isCovered) {
        if (const auto& topBar = UserInterfaceController::getInstance().view) {
            topBar->onClickGold();
        }
        BoosterUtil::warnOfMissingGold(total);
    } else if (createWarning && total > 0) {
        // Charging adds no units and leaves no mark, so each further covered call with
        // `createWarning` charges again. Ask once per play, or pass false just to look.
        BoosterUtil::charge(total, lastSelected);
    }
    return isCovered;
}

void BoostersModel::executeBoosters(const BoosterTarget& target)
{
    for (const auto& booster : getBoostersByLevel(*target.level)) {
        if (booster->isActive) {
            // The count plays no part here: a booster paid for without units acts as well, and
            // payment must have been settled before.
            booster->behaviour->execute(target);
            booster->changeAmount(-1);
        }
    }
}

} // namespace ormelin
