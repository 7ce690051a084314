// Reports that end in the log, and lists that are always empty here.

#include "platform/core/Json.h"
#include "server/game/Services.h"

namespace server {

namespace {

// Leaves the call unread, so a guest gets the same success as a player.
Record acknowledge(Call&)
{
    return {{"success", true}};
}

// The account is asked for only because account() throws for a guest or for another user's token;
// serve then answers with an error instead of this success.
Record acknowledgePlayer(Call& call)
{
    call.account();
    return acknowledge(call);
}

Record startAnalytics(Call& call)
{
    // The inner record becomes JSON text first, so the game finds a string under "response". The
    // time goes out in whole seconds: 1,700,000,000,999 milliseconds give 1,700,000,000.
    return {{"response", platform::toJson(Record{{"enabled", true}, {"server_ts", call.now().millis() / 1000}})}};
}

// Names are compared exactly, capitals included, so "Mobile/session" and "mobile/session" would be
// two different services. The lambdas capture nothing, which lets them turn into the plain
// function pointers that Service holds.
constexpr Service SERVICES[] = {
    {"AbTest/list",
     [](Call&) {
         return Record{{"tests", List()}};
     }},
    {"store/get",
     [](Call&) {
         return Record{{"store", List()}};
     }},
    {"Unlock/get_requests",
     [](Call&) {
         return Record{{"requests", List()}};
     }},
    {"GameAnalytics/init", startAnalytics},
    {"Object/save_daily_log", acknowledgePlayer},
    {"Unlock/request", acknowledgePlayer},
    {"Facebook/share_image", acknowledgePlayer},
    {"Mobile/session", acknowledge},
    {"Mobile/notification_track", acknowledge},
    {"Metrics/user_share", acknowledge},
    {"Metrics/words", acknowledge},
    {"Metrics/music_sfx", acknowledge},
    {"object/save_suggested_word", acknowledge},
    {"Facebook/longest_word_tracking", acknowledge},
    {"mobile/save_last_action", acknowledge},
    {"mobile/save_rating", acknowledge},
    {"mobile/queue", acknowledge},
    {"mobile/save_user", acknowledge},
    {"mobile/save_session", acknowledge},
    {"mobile/save_level", acknowledge},
    {"mobile/save_instance", acknowledge},
    {"mobile/save_record", acknowledge},
    {"mobile/save_order", acknowledge},
    {"GameAnalytics/event", acknowledge},
    {"GameAnalytics/session", acknowledge},
    {"Mobile/notification_sync", acknowledge},
};

} // namespace

// The span only points at the table. It stays valid after the return because the table lasts as
// long as the program.
std::span<const Service> reportServices()
{
    return SERVICES;
}

} // namespace server
