#pragma once

#include "ormelin/event/EventEntryModel.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ChestEventMapItemView;

// A timed event that puts three chests on the map, a few levels ahead of where the player joined it. It is switched
// off on a touch device. Chests have the indices 0 to 2, and are shown to the player as 1 to 3.
class ChestEventController : public Singleton<ChestEventController> {
public:
    static constexpr std::string_view AB_TEST = "chest_event";

    using Singleton::Singleton;

    void init();

    // Places the markers once the map shows, and grants the chest that the player has just reached.
    void show();

    // Whether the step from the previous level to the highest has reached a chest that is still closed.
    bool hasChest(int maxLevel, int prevLevel) const;
    void saveChestReward(int level);
    void refreshIndexByLevel(int level);

    bool isLastChest() const;
    int getLevelById(int index) const;

private:
    void onProgress(const Value& reply);
    void saveProgress() const;
    void placeMarkers();

    // -1 for a level without a chest.
    int indexOfLevel(int level) const;

    // Set while the event is on.
    std::optional<EventEntryModel> event_;
    int levelBase_ = 0;
    int lastRewarded_ = -1;
    Record progress_;

    // Empty until they are first placed; then one for each chest, null where it is not on the map.
    std::vector<std::shared_ptr<ChestEventMapItemView>> markers_;
    Scope showing_{this};
};

} // namespace ormelin
