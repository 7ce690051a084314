#pragma once

#include "ormelin/game/inventory/InventoryItemModel.h"

namespace ormelin {

// The items in the order in which they arrived. None is ever removed.
class InventoryModel {
public:
    // The first of that id, or null.
    std::shared_ptr<InventoryItemModel> getItemById(std::string_view id) const;
    // The server is not told.
    void addItem(std::string_view id, int amount);

    std::vector<std::shared_ptr<InventoryItemModel>> vItem;
};

} // namespace ormelin
