#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class BasicPower;
class InventoryItemModel;
struct PowerFacts;

// One power of the level being played.
class PowerModel {
public:
    PowerModel(const PowerFacts& facts, std::shared_ptr<BasicPower> powerBehavior);

    // Nothing on its free stage, as long as that level is the player's newest or the one before.
    int getPowerCost(std::string_view levelId) const;
    void removeFreeStatus() { notFree_ = true; }

    // Without an inventory item there are no units, and a change does nothing and never calls back.
    int amount() const;
    void changeAmount(int delta, Callback<bool> callback = {});

    const std::string name;
    const std::string displayName;
    const std::string article;
    const std::string description;
    const std::shared_ptr<BasicPower> behavior;
    const bool executeOnSelect;
    const bool removeFreeAtFirstUse = true;
    const std::shared_ptr<InventoryItemModel> inventoryItem;
    // Lets the next selection pass without the test of the player's gold.
    bool isPowerFree = false;

private:
    const PowerFacts& facts_;
    bool notFree_ = false;
};

} // namespace ormelin
