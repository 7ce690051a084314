#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The friends' rankings of the levels.
class RankingController : public Singleton<RankingController> {
public:
    using Singleton::Singleton;

    void loadRankingByLevelID(std::string_view /*levelId*/) {}
    void destroy(bool /*hide*/ = true) {}
};

} // namespace ormelin
