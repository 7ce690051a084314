/*
 * Joins a booster's fixed facts, its behaviour and the inventory item of the same name. The
 * selection and the count are read once, on construction; from then on changeAmount() moves count
 * and item together, and a changed selection lasts only if storeSelection() is called.
 */
#include "ormelin/game/booster/BoosterModel.h"

#include "ormelin/game/booster/BoosterTable.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/language/LanguageData.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

namespace {

std::string selectionKey(const std::string& name)
{
    return "booster_" + name;
}

} // namespace

// Members are initialised in the order of their declaration: `name` comes before the item and the
// selection that are looked up by it, and the item before the count.
BoosterModel::BoosterModel(const BoosterFacts& facts, std::shared_ptr<BasicBooster> boosterBehaviour)
    : name(facts.name), description(LanguageData::localize(facts.descriptionKey)), cost(facts.price),
      isActiveDuringGame(facts.actsDuringPlay), behaviour(std::move(boosterBehaviour)),
      inventoryItem(InventoryController::getInstance().findItem(name)),
      isActive(SharedObjectPersist::getInstance().getData(selectionKey(name)).toText() == "true"),
      iconFrame_(facts.iconFrame), amount_(inventoryItem ? inventoryItem->quantity() : 0)
{
}

void BoosterModel::changeAmount(int delta)
{
    if (inventoryItem) {
        inventoryItem->changeQuantity(delta);
        amount_ += delta;
    }
}

int BoosterModel::getFrameByLevel(int level) const
{
    return BoostersLevel::isBoosterValid(level, name) ? iconFrame_ : LOCKED_FRAME;
}

void BoosterModel::storeSelection() const
{
    SharedObjectPersist::getInstance().setData(selectionKey(name), isActive ? "true" : "false");
}

} // namespace ormelin
