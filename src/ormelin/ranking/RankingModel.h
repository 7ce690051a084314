#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The friends' scores on one level.
class RankingModel {
public:
    void updateMainUserPoints(std::string_view /*playerId*/, int /*points*/) {}
};

} // namespace ormelin
