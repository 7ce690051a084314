#pragma once

#include "ormelin/reward/daily/DailyRewardModel.h"
#include "ormelin/timer/TimedObject.h"

#include <algorithm>

namespace ormelin {

class FriendGiftsModel;

// The player's profile. What has a setter is written through to the device's store as it changes.
class UserDataModel {
public:
    // From the server's user object, or the one that LocalData makes. None changes nothing.
    void deserialize(const Value& user);

    // From a reply of received gifts. None changes nothing.
    void deserializeGiftsReceived(const Value& reply);

    // Change it through UserDataController. It is never negative.
    int coins() const { return coins_; }
    void setCoins(int coins);

    // The highest unlocked level. It never falls below the highest that this device has seen, and may be one past
    // the last level.
    int maxLevel() const { return maxLevel_; }
    void setMaxLevel(int level);

    // The highest level before the latest progress.
    int prevLevel() const { return prevLevel_; }
    void setPrevLevel(int level) { prevLevel_ = level; }

    bool boughtPieceHand() const { return boughtPieceHand_; }
    void setBoughtPieceHand(bool isBought);

    bool isPayingUser() const { return isPayingUser_; }
    void setPayingUser(bool hasPaid);

    // Accepts only a step that lies further on than the one held.
    bool setLastAction(int levelId, int number, std::string_view action);

    // "level_12_3_start"
    std::string lastAction() const;

    // The newest level and the one before it have their lessons.
    bool isTutorial(int levelNumber) const { return levelNumber >= maxLevel_ - 1; }
    bool hasApp(std::string_view appId) const { return std::ranges::count(apps, appId) > 0; }
    bool hasReceivedDaily() const { return daily->received == "true"; }

    // Stores the lives through the lives clock.
    void refreshEnergyMobile() const;

    // Both "0" for a guest.
    std::string id;
    std::string facebookId;
    std::string name;
    std::string pic;
    std::string locale;
    std::string testGroup;
    int wordreward = 0;
    int daysAway = 0;

    // The profile's own "today".
    Date sessionStartedAt;
    TimedObject hearts;

    // Never null.
    std::shared_ptr<DailyRewardModel> daily = std::make_shared<DailyRewardModel>();

    // Null until gifts have been read.
    std::shared_ptr<FriendGiftsModel> giftsModel;

    // Of this run.
    int wins = 0;
    int losts = 0;

    std::vector<std::string> apps;
    bool hasFacebookConnect = false;
    bool hasRatedApp = false;
    bool useNewPrice = true;

private:
    void readHearts(const Value& user);
    void readPurchases(const Value& user);
    void holdLastAction(Value action);

    int coins_ = 0;
    int maxLevel_ = 0;
    int prevLevel_ = 0;
    bool boughtPieceHand_ = false;
    bool isPayingUser_ = false;
    Value lastAction_;
};

} // namespace ormelin
