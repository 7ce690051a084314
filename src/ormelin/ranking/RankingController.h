#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class RankingModel;

// The friends' rankings of the levels.
class RankingController : public Singleton<RankingController> {
public:
    using Singleton::Singleton;

    void loadRankingByLevelID(std::string_view /*levelId*/) {}
    void loadAndShowRankinByLevelID(std::string_view /*levelId*/, const ClipPtr& /*panel*/) {}
    std::shared_ptr<RankingModel> getRankinByLevelID(std::string_view /*levelId*/) const { return nullptr; }
    void destroy(bool /*hide*/ = true) {}
};

} // namespace ormelin
