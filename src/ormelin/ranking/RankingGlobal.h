#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct RankingGlobal {
    static inline bool hasRanking = true;

    // The player is logged in to the social network, and the game server has accepted the token.
    static inline bool hasFacebookData = true;
};

} // namespace ormelin
