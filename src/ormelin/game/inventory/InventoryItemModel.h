#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The units held of one power or booster, mirrored in the device's store. Held by shared_ptr.
class InventoryItemModel : public Owner {
public:
    InventoryItemModel(std::string_view itemId, int quantity);

    // It has no bounds, and may fall below zero.
    int quantity() const { return quantity_; }
    void setQuantity(int quantity);

    // A guest's change applies at once; a signed-in player's when the server has confirmed it. The callback learns
    // whether it was applied. A change with an id may be sent again: the server applies it once.
    void changeQuantity(int delta, Callback<bool> callback = {}, std::string_view changeId = {});

    const std::string id;

private:
    int quantity_ = 0;
};

} // namespace ormelin
