#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;

class LevelsModel {
public:
    std::shared_ptr<LevelModel> getLevelModelByID(std::string_view id) const;
};

} // namespace ormelin
