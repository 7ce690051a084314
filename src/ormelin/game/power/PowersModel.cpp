/*
 * Builds a model and a new behaviour for each row of PowerTable, and tracks which power is
 * selected. selectPower() checks nothing but the name, so PowersController asks canSelectPower()
 * first. Costs are compared with the coins in the player's profile.
 */
#include "ormelin/game/power/PowersModel.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/game/power/PowerTable.h"
#include "ormelin/game/power/PowersLevel.h"
#include "ormelin/game/power/behaviours/HandPowers.h"

namespace ormelin {

namespace {

std::shared_ptr<BasicPower> makeBehaviour(std::string_view name)
{
    if (name == PowerNames::SWAP) {
        return std::make_shared<SwapPower>(name);
    }
    if (name == PowerNames::TRICK) {
        return std::make_shared<TrickPower>(name);
    }
    if (name == PowerNames::BAG) {
        return std::make_shared<BagPower>(name);
    }
    if (name == PowerNames::ILUSION) {
        return std::make_shared<IlusionPower>(name);
    }
    // The hammer has no slot in the panel, and no effect.
    return std::make_shared<BasicPower>(name);
}

} // namespace

void PowersModel::setData()
{
    dPowers_.clear();
    // Otherwise a power of the former set would stay selected.
    selected_ = nullptr;
    for (const PowerFacts& facts : PowerTable::all()) {
        if (facts.name != PowerNames::HAMMER) {
            InventoryController::getInstance().create(facts.name, InventoryController::STARTING_UNITS);
        }
        dPowers_.emplace(facts.name, std::make_shared<PowerModel>(facts, makeBehaviour(facts.name)));
    }
}

std::shared_ptr<PowerModel> PowersModel::getPowerByName(std::string_view name) const
{
    const auto entry = dPowers_.find(name);
    return entry == dPowers_.end() ? nullptr : entry->second;
}

void PowersModel::selectPower(std::string_view name, IPowerExecuteListener* listener)
{
    const auto power = getPowerByName(name);
    if (!power) {
        return;
    }
    if (selected_ && selected_ != power) {
        selected_->behavior->onActivateOtherPower(name);
    }
    // Set before the run, so that getSelectedPower() already gives this power while its behaviour
    // acts.
    selected_ = power;
    if (power->executeOnSelect) {
        power->behavior->execute(listener);
    }
}

bool PowersModel::canSelectPower(std::string_view name, std::string_view levelId)
{
    const auto power = getPowerByName(name);
    if (!power || !power->behavior->canBeUsed()) {
        return false;
    }
    // Reads and clears the flag in one step, so it lets a single selection through without the
    // gold check. When the test above returns first, the flag stays set.
    return std::exchange(power->isPowerFree, false) || haveEnoughMoney(name, levelId);
}

bool PowersModel::haveEnoughMoney(std::string_view name, std::string_view levelId) const
{
    const auto power = getPowerByName(name);
    // Exactly enough will do: a cost of 200 is met by 200 coins.
    return power && power->getPowerCost(levelId) <= UserDataController::profile().coins();
}

int PowersModel::getTotalAmount(std::string_view goalType) const
{
    int total = 0;
    for (const auto& [name, power] : dPowers_) {
        // At level 40 with an illusion goal, trick (17), bag (23) and wand (35) count; swap (53)
        // is still locked and the hammer does not suit the goal.
        if (PowersLevel::isPowerValidByName(UserDataController::profile().maxLevel(), name, goalType)) {
            total += power->amount();
        }
    }
    return total;
}

} // namespace ormelin
