/*
 * Keeps the inventory's items in a plain list that is searched from the front by id.
 */
#include "ormelin/game/inventory/InventoryModel.h"

#include <algorithm>

namespace ormelin {

std::shared_ptr<InventoryItemModel> InventoryModel::getItemById(std::string_view id) const
{
    const auto item = std::ranges::find(vItem, id, &InventoryItemModel::id);
    return item == vItem.end() ? nullptr : *item;
}

void InventoryModel::addItem(std::string_view id, int amount)
{
    // Making the item also writes its amount to the device's store, through its constructor.
    vItem.push_back(std::make_shared<InventoryItemModel>(id, amount));
}

} // namespace ormelin
