#include "ormelin/game/power/PowerModel.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/game/power/PowerTable.h"
#include "ormelin/language/LanguageData.h"

namespace ormelin {

PowerModel::PowerModel(const PowerFacts& facts, std::shared_ptr<BasicPower> powerBehavior)
    : name(facts.name), displayName(LanguageData::localize(facts.titleKey)),
      article(LanguageData::localize(facts.articleKey)), description(LanguageData::localize(facts.descriptionKey)),
      behavior(std::move(powerBehavior)), executeOnSelect(facts.executeOnSelect),
      inventoryItem(InventoryController::getInstance().findItem(name)), facts_(facts)
{
}

int PowerModel::getPowerCost(std::string_view levelId) const
{
    const bool isFreeStage = !facts_.freeStage.empty() && levelId == facts_.freeStage;
    const bool isFree = isFreeStage && !notFree_ && UserDataController::profile().isTutorial(Value(levelId).toInt());
    return isFree ? 0 : facts_.price;
}

int PowerModel::amount() const
{
    return inventoryItem ? inventoryItem->quantity() : 0;
}

void PowerModel::changeAmount(int delta, Callback<bool> callback)
{
    if (inventoryItem) {
        inventoryItem->changeQuantity(delta, std::move(callback));
    }
}

} // namespace ormelin
