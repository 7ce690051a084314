#include "ormelin/mobile/MobileLevelModel.h"

#include "ormelin/mobile/persist/States.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

void MobileLevelModel::setMaxStars(int stars)
{
    // Not flushed, for start-up sets the stars of every level.
    SharedObjectPersist::getInstance().setData(States::key(States::LEVEL_STARS, id), stars, false);
    LevelModel::setMaxStars(stars);
}

void MobileLevelModel::refreshMaxPoints(int points)
{
    LevelModel::refreshMaxPoints(points);

    // The model knows only the best of this run.
    auto& store = SharedObjectPersist::getInstance();
    const std::string key = States::key(States::LEVEL_MAX_POINTS, id);
    store.setData(key, std::max(store.getData(key).toInt(), maxPoints()));
}

void MobileLevelModel::setFriendsRequirementUnlocked(bool isUnlocked)
{
    SharedObjectPersist::getInstance().setData(States::key(States::FRIENDS_REQUIREMENT_UNLOCKED, id), isUnlocked);
    LevelModel::setFriendsRequirementUnlocked(isUnlocked);
}

} // namespace ormelin
