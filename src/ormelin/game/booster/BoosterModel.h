#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class BasicBooster;
class InventoryItemModel;
struct BoosterFacts;

// One booster: its price, the units held and whether the player has selected it.
class BoosterModel {
public:
    static constexpr int LOCKED_FRAME = 1;

    BoosterModel(const BoosterFacts& facts, std::shared_ptr<BasicBooster> boosterBehaviour);

    // The booster's own count, which does not wait for the server. Without an inventory item it never changes.
    int amount() const { return amount_; }
    void changeAmount(int delta);
    // The icon's frame for a player with that highest level.
    int getFrameByLevel(int level) const;
    // Keeps `isActive` for the next run.
    void storeSelection() const;

    const std::string name;
    const std::string description;
    const int cost;
    // It acts during play, not as the level starts.
    const bool isActiveDuringGame;
    const std::shared_ptr<BasicBooster> behaviour;
    const std::shared_ptr<InventoryItemModel> inventoryItem;
    // The player's selection.
    bool isActive;

private:
    int iconFrame_;
    int amount_;
};

} // namespace ormelin
