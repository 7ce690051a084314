/*
 * Keeps one shared model per level id in an ordered map and fills it from two sources, the lists
 * of sections and the level files. Both go through findOrAdd, so whichever comes first creates the
 * model and the later one adds to the same object. The level in hand is not stored here: it is
 * looked up by the id that LevelController holds.
 */
#include "ormelin/game/level/LevelsModel.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/mobile/MobileLevelModel.h"
#include "platform/core/Json.h"

namespace ormelin {

void LevelsModel::deserialize(const List& entries)
{
    for (const Value& entry : entries) {
        const std::string id = entry["id"].toText();
        const auto level = findOrAdd(id);

        // A log-in lists the section again, and must not disturb the points and stars of the level in hand.
        const bool wasListed = level->number != 0;
        // A number of 0 counts as not yet listed, so even the current level takes its first
        // listing without the flag.
        level->deserialize(entry, wasListed && id == LevelController::getInstance().currentLevelID);
    }
}

std::shared_ptr<LevelModel> LevelsModel::alocateLevelModelByID(std::string_view id, bool isStored)
{
    const auto level = isStored ? std::make_shared<MobileLevelModel>() : std::make_shared<LevelModel>();
    level->id = id;
    // Overwrites the entry of that id. Whoever still holds the earlier pointer keeps a model that
    // lookups no longer return.
    return levels_[level->id] = level;
}

std::shared_ptr<LevelModel> LevelsModel::addDetails(const Value& file)
{
    if (log::isVerbose()) {
        log::debug("[LevelsModel] adding details: {}", toJson(file));
    }
    const std::string id = file["id"].toText();
    if (id.empty()) {
        throw FormatError(file.isNone() ? "the file is missing" : "the level has no id");
    }
    auto level = findOrAdd(id);
    level->deserializeDetails(file);
    return level;
}

std::shared_ptr<LevelModel> LevelsModel::getLevelModelByID(std::string_view id) const
{
    const auto found = levels_.find(id);
    return found == levels_.end() ? nullptr : found->second;
}

std::shared_ptr<LevelModel> LevelsModel::getCurrentLevelModel() const
{
    return getLevelModelByID(LevelController::getInstance().currentLevelID);
}

std::string LevelsModel::getIDByNumber(int number) const
{
    // Goes through the map in the text order of the ids, so of two levels with one number the
    // lower id wins.
    for (const auto& [id, level] : levels_) {
        if (level->number == number) {
            return id;
        }
    }
    return {};
}

bool LevelsModel::canReachLevel(int number) const
{
    return UserDataController::profile().maxLevel() >= number;
}

std::shared_ptr<LevelModel> LevelsModel::findOrAdd(std::string_view id)
{
    const auto level = getLevelModelByID(id);
    return level ? level : alocateLevelModelByID(id);
}

} // namespace ormelin
