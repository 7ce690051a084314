// The game server's services for prizes, events and metrics.

#include "ormelin/net/GameRequestController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/daily/DailyRewardController.h"

namespace ormelin {

// Marks the daily prize as taken in one or two places and reports it with two requests. A guest's
// DailyRewardController copy is marked and saved on the device; the profile's copy is marked in
// every case and sent to the server.
void GameRequestController::saveDailyReward(DataCallback callback)
{
    DailyRewardController& streak = DailyRewardController::getInstance();
    // The on-device copy is touched only for a guest, and only if its model has been created.
    if (!RankingGlobal::hasFacebookData && streak.model) {
        streak.model->received = "true";
        streak.saveDailyLocal();
    }
    // The profile's daily model is dereferenced without a test, so it has to exist before this
    // method is called.
    DailyRewardModel& daily = *UserDataController::profile().daily;
    // The mark must come before both write() calls below, or the save and the log would carry the
    // old state.
    daily.received = "true";
    // The callback belongs to this save alone. The log that follows is sent without one, so the
    // caller hears nothing of its outcome.
    callSocial(SAVE_DATA, withToken(userData({{"daily", daily.write()}})), std::move(callback));
    callSocial(DAILY_LOG, {{"data", Record{{"daily", daily.write()}}}});
}

void GameRequestController::getServerDate(DataCallback callback)
{
    callAMFRequest(SERVER_DATE, {}, std::move(callback));
}

void GameRequestController::trackNotification(Record record)
{
    // The record's own fields are the request's parameters here, while the sync call below wraps
    // its list under "data".
    callAMFRequest(MOBILE_NOTIFICATION_TRACKING, std::move(record));
}

void GameRequestController::syncNotificationTracking(List records, DataCallback callback)
{
    callAMFRequest(MOBILE_NOTIFICATION_SYNC, {{"data", std::move(records)}}, std::move(callback));
}

void GameRequestController::getDayWord(DataCallback callback)
{
    callAMFRequest(DAYWORD_WORD, {{"language", LanguageData::LANGUAGE}}, std::move(callback));
}

void GameRequestController::saveDayWord(std::string_view word, DataCallback callback)
{
    callAMFRequest(DAYWORD_SAVE, {{"word", word}, {"language", LanguageData::LANGUAGE}}, std::move(callback));
}

void GameRequestController::getEvents(DataCallback callback)
{
    callBasicRequest(EVENT_GET_ACTIVE, {}, std::move(callback));
}

void GameRequestController::getProgress(DataCallback callback)
{
    callBasicRequest(EVENT_GET_PROGRESS, {}, std::move(callback));
}

void GameRequestController::saveProgress(std::string_view eventId, Value progress, DataCallback callback)
{
    // The id and the progress travel as one nested record: event "e1" with progress 3 is sent as
    // data = {id: "e1", progress: 3}.
    callAMFRequest(EVENT_SAVE_PROGRESS, {{"data", Record{{"id", eventId}, {"progress", std::move(progress)}}}},
                   std::move(callback));
}

void GameRequestController::saveComingSoonEmail(std::string_view email, DataCallback callback)
{
    callAMFRequest(EMAIL_COMING_SOON, {{"email", email}}, std::move(callback));
}

void GameRequestController::getComingSoonEmail(DataCallback callback)
{
    callAMFRequest(EMAIL_GET_COMING_SOON, {}, std::move(callback));
}

void GameRequestController::getTimeSincePurchase(DataCallback callback)
{
    callAMFRequest(TIME_SINCE_PURCHASE, {}, std::move(callback));
}

void GameRequestController::saveSuggestedWord(std::string_view word, DataCallback callback, bool showLoader)
{
    // The word is filed under the language in use at the moment of the call. Of the request's
    // options only the loader is set; the others keep their defaults.
    callAMFRequest(SAVE_SUGGESTED, {{"word", word}, {"language", LanguageData::LANGUAGE}}, std::move(callback),
                   {.showLoader = showLoader});
}

void GameRequestController::sendWordMetric(int level, std::string_view language, const Texts& words)
{
    // The language comes from the caller, not from LanguageData, so it can describe a level played
    // in another one. The words are copied into a List, and no callback is taken.
    callAMFRequest(METRIC_WORDS,
                   {{"level", level}, {"words", List(words.begin(), words.end())}, {"language", language}});
}

void GameRequestController::sendMusicSfxMetric(bool music, bool sfx)
{
    callAMFRequest(METRIC_MUSIC_SFX, {{"music", music}, {"sfx", sfx}});
}

void GameRequestController::getTestGroupData(DataCallback callback)
{
    callBasicRequest(AB_TEST_GET, {}, std::move(callback));
}

} // namespace ormelin
