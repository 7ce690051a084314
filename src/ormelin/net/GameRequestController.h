#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/net/GameServices.h"
#include "velloqengine/net/request/RequestController.h"

namespace ormelin {

// The client of the game server, with one operation a service. It checks no reply; a failed call answers none.
// An operation marked "social" is dropped while the player is not logged in, and then never calls back.
class GameRequestController : public Singleton<GameRequestController>, public RequestController, public GameServices {
public:
    using Texts = std::vector<std::string>;

    // A level's result; `maxLevel` is given when the win has raised it.
    struct LevelResult {
        std::string stageID;
        std::string sectionID;
        std::string number;
        int points = 0;
        int stars = 0;
        std::optional<std::string> maxLevel;
        std::string lastPlayedLevel;
    };

    using Singleton::Singleton;

    void init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id) override;

    // Log-in and loads: everything; user and levels; friends; inventory.
    void saveToken(std::string_view token, DataCallback callback = {});
    void getGameInit(DataCallback callback);
    void getOptimizedGameInit(DataCallback callback);
    void getFriendsData(DataCallback callback);
    void getInventoryData(DataCallback callback);

    // Saves, social. Gold and lives are differences; gold is not sent while offline. A change that carries an id is
    // applied once by the server, however often it is sent.
    void saveHearts(int difference, DataCallback callback = {}, std::string_view changeId = "");
    void saveCoins(int difference, DataCallback callback = {}, std::string_view changeId = "");
    void saveGoldLog(int levelId, int coinsAdded, int balanceAfter, std::string_view reason = "");
    void saveLastAction(int levelId, int index, std::string_view action);
    void syncMetricsLastTimeEnteredLevel(std::string_view dateText);
    void saveLevelLog(int levelId, bool lost, bool isClose = false);
    void saveRecord(int levelId, bool lost, bool isClose = false);
    void generateInstance(DataCallback callback);

    // Saves in any state. A level result that fails is sent once more.
    void saveExtraPiece();
    void syncLevelResults(const LevelResult& result, DataCallback callback = {});
    void syncObject(Record arguments, DataCallback callback = {});
    // A change sent again under its id is applied once.
    void updateInventoryItem(std::string_view itemId, int difference, bool create = false, DataCallback callback = {},
                             std::string_view changeId = {});
    void getStore(DataCallback callback);

    // Friends, gifts and rankings, social.
    void getFriendsCount(DataCallback callback = {});
    void getNonPlayingFriends(int limit, DataCallback callback);
    void getFriendsOrder(DataCallback callback = {});
    void getReceivedGifts(DataCallback callback);
    void checkSentGift(DataCallback callback);
    void receiveGift(std::string_view requestId, DataCallback callback = {});
    void receiveAllGifts(const Texts& requestIds, DataCallback callback);
    void sendGift(Record gift, DataCallback callback = {});
    void shareImage(std::string jpeg, std::string_view description, std::string_view word, DataCallback callback);
    void getPointsTotalRankingByLevelID(std::string_view stageID, DataCallback callback = {}, bool useLoader = false);

    // The same in any state, and the records of a connect.
    void updateFriends(std::string_view fingerprint, DataCallback callback);
    void getUnlockRequests(DataCallback callback);
    void sendUnlockRequest(std::string_view requestId, std::string_view unlockId, const Texts& to);
    void savePlatform(std::string_view platformName);
    void saveSource(int maxLevel, std::string_view type = "level");
    // Under its id the connect is applied once, and a repeat of it is answered as saved.
    void saveFacebookConnectReward(std::string_view changeId, DataCallback callback);
    void sendUserShareMetric(std::string_view type, std::string_view share);
    void trackLongestWord(std::string_view word, std::string_view type = "create");

    // Marks today's prize as taken: on the device for a guest, else on the server.
    void saveDailyReward(DataCallback callback = {});

    // Retention, events and metrics, in any state.
    void getServerDate(DataCallback callback);
    void trackNotification(Record record);
    void syncNotificationTracking(List records, DataCallback callback);
    void getDayWord(DataCallback callback);
    void saveDayWord(std::string_view word, DataCallback callback);
    void getEvents(DataCallback callback);
    void getProgress(DataCallback callback);
    void saveProgress(std::string_view eventId, Value progress, DataCallback callback = {});
    void saveComingSoonEmail(std::string_view email, DataCallback callback);
    void getComingSoonEmail(DataCallback callback);
    void getTimeSincePurchase(DataCallback callback);
    void saveSuggestedWord(std::string_view word, DataCallback callback = {}, bool showLoader = false);
    void sendWordMetric(int level, std::string_view language, const Texts& words);
    void sendMusicSfxMetric(bool music, bool sfx);
    void getTestGroupData(DataCallback callback);

private:
    static Record withToken(Record fields = {});
    static Record userData(Record fields, std::string_view changeId = "");

    void callSocial(std::string_view service, Record fields, DataCallback callback = {}, bool showLoader = false);
    void getSocial(std::string_view service, Record fields, DataCallback callback);
};

} // namespace ormelin
