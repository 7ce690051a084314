#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class RankingModel;
class RankingView;

// Asks for the friends' rankings of the levels, keeps them for the run, and shows one in the open level window.
class RankingController : public Singleton<RankingController> {
public:
    using Singleton::Singleton;

    // Only the answer for the level that was asked for last is taken. A guest has no rankings.
    void loadRankingByLevelID(std::string_view levelId);

    // Also puts a strip on the panel, which is the ranking art of the level detail or of the result window.
    void loadAndShowRankinByLevelID(std::string_view levelId, const ClipPtr& panel);

    // Null when none has arrived.
    std::shared_ptr<RankingModel> getRankinByLevelID(std::string_view levelId) const;

    void showFriendsPermissionButton();

    // Takes the strip away.
    void destroy();

private:
    void onRanking(const Value& reply);

    std::string levelID_;
    std::map<std::string, std::shared_ptr<RankingModel>, std::less<>> rankings_;
    std::shared_ptr<RankingView> view_;
};

} // namespace ormelin
