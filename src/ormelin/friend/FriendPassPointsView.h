#pragma once

#include "ormelin/display/SlidingWindow.h"
#include "ormelin/ranking/RankingModel.h"

namespace ormelin {

class LevelModel;

// Shows the player beside the friend whom a win has passed, and offers to share the news.
class FriendPassPointsView : public SlidingWindow {
public:
    // Opens it, once, if the latest win of the level has passed a friend; never on a touch device. True if it did.
    static bool showIfPassed(const LevelModel& level);

    FriendPassPointsView(RankingItemModel player, RankingItemModel passed, int levelNumber);

    void destroy() override;

    // The level flow holds its windows back meanwhile.
    static inline bool isOpened = false;

private:
    void show(int placesGained);
    void fillSide(const ClipPtr& side, const RankingItemModel& row, std::string_view resourcePrefix);
    void onShare();

    RankingItemModel player_;
    RankingItemModel passed_;
    int levelNumber_;
    ClipPtr content_;
};

} // namespace ormelin
