#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class InventoryItemModel;
class InventoryModel;

// The units of powers and boosters that the player holds. A unit pays for a use in place of gold.
class InventoryController : public Singleton<InventoryController> {
public:
    // What a player starts with of every power and booster.
    static constexpr int STARTING_UNITS = 3;

    using Singleton::Singleton;

    // Replaces the inventory by these records of "itemId" and "quantity". The old items go on working for whoever
    // holds them.
    void init(const List& items);
    // Adds the item, on this device only, unless it is there or the inventory is not loaded.
    void create(std::string_view id, int amount);
    // Null when there is none, or no inventory.
    std::shared_ptr<InventoryItemModel> findItem(std::string_view id) const;

    // Null until the first load.
    std::shared_ptr<InventoryModel> model;
};

} // namespace ormelin
