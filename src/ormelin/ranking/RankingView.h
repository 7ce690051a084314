#pragma once

#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/ranking/RankingGlobal.h"

namespace ormelin {

// The strip of the friends' ranking.
class RankingView {
public:
    static bool shouldCreateFacebookConnectButton()
    {
        return !RankingGlobal::hasFacebookData && !LocalData::loadingFacebook && !LocalData::loadedFacebook;
    }
};

} // namespace ormelin
