#pragma once

#include "ormelin/map/section/level/LevelButtonModel.h"

namespace ormelin {

// A stretch of the map with ten levels, as its file describes it.
struct SectionModel {
    // Numbers may be written as text.
    void deserialize(const Value& data);

    std::string id;
    std::string backgroundURL;
    int backgroundY = 0;
    int backgroundHeight = 0;
    Color backgroundColor = 0;

    // In the order of the levels.
    std::vector<std::shared_ptr<LevelButtonModel>> vLevelButton;
};

} // namespace ormelin
