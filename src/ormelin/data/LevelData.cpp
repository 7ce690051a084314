/*
 * Keeps the limits of levels and sections in step and corrects where the player stands on the map.
 * sectionOf and adjust read MAX_SECTION, so a level count other than the default has to be set
 * before them. adjust also needs the profile and the map model to exist.
 */
#include "ormelin/data/LevelData.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/map/MapController.h"

namespace ormelin {

namespace {

// Every second section from this one on ends in a gate.
constexpr int FIRST_GATE_SECTION = 4;

bool isWon(int level)
{
    const auto& levels = LevelController::getInstance().model;
    // Without a level list, or for a level that is not in it, the answer is no, and the player
    // stays at the gate.
    const auto model = levels ? levels->getLevelModelByID(std::to_string(level)) : nullptr;
    return model && model->maxStars() > 0;
}

} // namespace

void LevelData::setMaxLevel(int level)
{
    MAX_LEVEL = level;
    // Rounds up, so that a last section that is not full still counts: 541 levels make 55
    // sections.
    MAX_SECTION = (level + LEVELS_PER_SECTION - 1) / LEVELS_PER_SECTION;
}

int LevelData::sectionOf(int level)
{
    // Level 40 lies in section 4 and level 41 in section 5; zero and below count as level 1.
    return std::min((std::max(level, 1) - 1) / LEVELS_PER_SECTION + 1, MAX_SECTION);
}

void LevelData::adjust()
{
    UserDataModel& profile = *UserDataController::getInstance().model;
    const auto& map = MapController::getInstance().model;
    for (int section = FIRST_GATE_SECTION; section <= MAX_SECTION; section += 2) {
        const int gate = section * LEVELS_PER_SECTION;
        // A player at level 40 who has won it goes on to level 41 in section 5.
        if (profile.maxLevel() == gate && isWon(gate)) {
            profile.setMaxLevel(gate + 1);
            profile.setPrevLevel(gate + 1);
            map->setCurrentSectionID(std::to_string(section + 1));
        }
    }

    const int section = toInt(map->currentSectionID());
    // Winning a gate that is also the last level leads here: with 540 levels the loop sets section
    // 55, and this brings it back to 54.
    if (section == MAX_SECTION + 1) {
        map->setCurrentSectionID(std::to_string(MAX_SECTION));
    } else if (section < 1 || section > MAX_SECTION) {
        map->setCurrentSectionID(std::to_string(sectionOf(profile.maxLevel())));
    }
}

} // namespace ormelin
