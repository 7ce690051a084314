/*
 * Builds the player's inventory from loaded records and answers lookups from it, with null while
 * nothing is loaded.
 */
#include "ormelin/game/inventory/InventoryController.h"

#include "ormelin/game/inventory/InventoryModel.h"

namespace ormelin {

void InventoryController::init(const List& items)
{
    model = std::make_shared<InventoryModel>();
    for (const Value& item : items) {
        // Ids are not compared here: of two records with the same id, findItem() returns the
        // first.
        model->addItem(item["itemId"].toText(), item["quantity"].toInt());
    }
}

void InventoryController::create(std::string_view id, int amount)
{
    if (model && !model->getItemById(id)) {
        model->addItem(id, amount);
    }
}

std::shared_ptr<InventoryItemModel> InventoryController::findItem(std::string_view id) const
{
    return model ? model->getItemById(id) : nullptr;
}

} // namespace ormelin
