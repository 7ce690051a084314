#pragma once

#include "ormelin/data/user/HeartUtil.h"
#include "ormelin/data/user/UserDataModel.h"

namespace ormelin {

// Owns the profile, and is the one door through which gold and lives change.
class UserDataController : public Singleton<UserDataController> {
public:
    static constexpr int MAX_HEARTS = HeartUtil::MAX_HEARTS;

    using Singleton::Singleton;

    // The current profile. Throws before there is one; do not keep it, for every load replaces it.
    static UserDataModel& profile();

    // Installs a new profile.
    void setData(const Value& user);

    // A level of 0 stands for the highest. The callback gets the server's reply to the save, and so never runs when
    // none is sent: without `sync`, for a guest, or offline. Gold that the server did not get stays pending.
    void changeCoinsAmount(int difference, bool updateInterface, bool sync = true, std::string_view reason = "",
                           int level = 0, Callback<const Value&> callback = {});

    // Gold whose change may have been made before under this id, in a run that died or on a disk that kept nothing:
    // the profile and the account get it once. It is saved while signed in, and shown on the top bar.
    void changeCoinsOnce(std::string_view changeId, int difference, std::string_view reason, int level = 0);

    // Whether the latest profile from the account named this change among those that the account applied: then that
    // profile holds it.
    static bool isOnAccount(std::string_view changeId);

    void changeHeartsAmount(int difference, bool updateInterface = false, bool sync = true);

    // Whether the gold covers the cost; with `changeAmount` it is then spent.
    bool canBuy(int cost, bool changeAmount, bool updateInterface = true, bool sendToServer = true,
                std::string_view reason = "", int level = 0);

    void saveLastAction(int levelNumber, int number, std::string_view action);

    // Null until the first profile is installed.
    std::shared_ptr<UserDataModel> model;

private:
    // An empty id stands for a new one.
    void changeCoins(std::string_view changeId, int difference, bool updateInterface, bool sync,
                     std::string_view reason, int level, Callback<const Value&> callback);
};

} // namespace ormelin
