#pragma once

#include "ormelin/data/LevelData.h"

#include <string>

namespace ormelin {

// Where the levels lie on the map.
struct SectionUtil {
    static constexpr int LEVELS_BY_SECTION = LevelData::LEVELS_PER_SECTION;

    static bool exists(int section) { return section >= 1 && section <= LevelData::MAX_SECTION; }

    static constexpr int getSectionByLevel(int level) { return (level - 1) / LEVELS_BY_SECTION + 1; }
    static std::string getSectionIDByLevel(int level) { return std::to_string(getSectionByLevel(level)); }

    // The index of the level's button in its section.
    static constexpr int getVectorIDByLevel(int level) { return (level - 1) % LEVELS_BY_SECTION; }
};

} // namespace ormelin
