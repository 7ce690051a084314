#include "ormelin/game/inventory/InventoryItemModel.h"

#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"

namespace ormelin {

InventoryItemModel::InventoryItemModel(std::string_view itemId, int quantity) : id(itemId)
{
    setQuantity(quantity);
}

void InventoryItemModel::setQuantity(int quantity)
{
    States::setData(States::key(States::INVENTORY_ITEM_QUANTITY, id), quantity);
    quantity_ = quantity;
}

void InventoryItemModel::changeQuantity(int delta, Callback<bool> callback, std::string_view changeId)
{
    if (!RankingGlobal::hasFacebookData) {
        setQuantity(quantity_ + delta);
        callback(true);
        return;
    }
    // The request holds the item, so the caller has its answer even if the inventory is reloaded meanwhile.
    const auto settle = [item = sharedFrom(this), delta, callback = std::move(callback)](const Value& reply) {
        const bool isConfirmed = reply["success"].toText() == "true";
        // Applied before, its count is in what the inventory loaded since.
        if (isConfirmed && !reply["repeated"].toBool()) {
            // The device's store follows at the next load of the inventory.
            item->quantity_ += delta;
        }
        callback(isConfirmed);
    };
    GameRequestController::getInstance().updateInventoryItem(id, delta, false, {this, settle}, changeId);
}

} // namespace ormelin
