/*
 * Fetches a level's ranking, stores it by level id, and passes it to the strip that is on screen,
 * if there is one. A request records the level it is for, and the reply is checked against that
 * record before it is stored. The strip is built before the request is made, so that the reply
 * finds it in place.
 */
#include "ormelin/ranking/RankingController.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/game/level/result/LevelResultView.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingModel.h"
#include "ormelin/ranking/RankingView.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

// Builds a strip only if the panel is the one this window currently shows; otherwise returns null.
// That lets the caller offer the same panel to both windows and keep whichever match it gets.
template <class Window>
std::shared_ptr<RankingView> stripIn(const std::shared_ptr<Window>& window, const ClipPtr& panel, bool isResult)
{
    if (!window || !panel || window->rankingMc != panel) {
        return nullptr;
    }
    return std::make_shared<RankingView>(
        RankingView::Host{window->rankingContainer, {window.get(), &Window::createRanking}, isResult, panel->width()});
}

} // namespace

void RankingController::loadRankingByLevelID(std::string_view levelId)
{
    levelID_ = levelId;
    GameRequestController::getInstance().getPointsTotalRankingByLevelID(levelId, {this, &RankingController::onRanking});
}

void RankingController::loadAndShowRankinByLevelID(std::string_view levelId, const ClipPtr& panel)
{
    // The old strip goes first, so its button and tiles are off the screen before a new one draws
    // on a panel.
    destroy();
    view_ = stripIn(LevelController::getInstance().detail, panel, false);
    if (!view_) {
        view_ = stripIn(LevelResultController::getInstance().view, panel, true);
    }
    // The ranking is requested even if neither window owns the panel; the reply is then just
    // stored.
    loadRankingByLevelID(levelId);
}

std::shared_ptr<RankingModel> RankingController::getRankinByLevelID(std::string_view levelId) const
{
    const auto found = rankings_.find(levelId);
    return found == rankings_.end() ? nullptr : found->second;
}

void RankingController::showFriendsPermissionButton()
{
    if (view_) {
        view_->createFacebookConnect(true);
    }
}

void RankingController::destroy()
{
    view_ = nullptr;
}

void RankingController::onRanking(const Value& reply)
{
    const Value& ranking = reply["ranking"];
    // If level 5 was asked for and then level 6, a late reply for 5 fails this test and is
    // dropped. A reply with no ranking record is dropped too.
    if (!ranking.isRecord() || ranking["match"]["level_id"]["$in"][0].toText() != levelID_) {
        return;
    }
    // A new model replaces the stored one, so rows from an earlier reply never mix with these.
    // Whoever still holds the old model keeps it unchanged.
    const auto model = rankings_[levelID_] = std::make_shared<RankingModel>();
    model->deserialize(ranking);
    if (view_) {
        view_->createItems(*model);
    }
}

} // namespace ormelin
