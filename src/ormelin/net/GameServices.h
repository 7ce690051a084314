/*
 * Maps the names used in the request methods to the paths that the game server answers to. A
 * request method passes one of these constants as its first argument, followed by its parameters,
 * so a path is spelled in one place only. The constants are compile-time views of string literals:
 * they need no set-up, can be read during static initialisation, and never dangle. Part before the
 * slash groups related services, but its casing varies from one entry to the next, so a path must
 * be changed only together with the server.
 */
#pragma once

#include <string_view>

namespace ormelin {

// The game server's services, in the server's own mixed casing.
struct GameServices {
    static constexpr std::string_view SAVE_TOKEN = "login/in";
    static constexpr std::string_view GAME_INIT = "object/find";
    // Shared by several saves: both the daily prize and the Facebook connect reward go through
    // this path and differ only in the fields they send.
    static constexpr std::string_view SAVE_DATA = "object/save";
    static constexpr std::string_view SAVE_GOLD_LOG = "object/save_gold_log";
    // Upper-case "Object" here and lower-case "object" above are both intended spellings. Do not
    // even them out or build paths from a common prefix.
    static constexpr std::string_view OBJECT_SYNC = "Object/sync";
    static constexpr std::string_view GENERATE_INSTANCE = "instance/generate";
    static constexpr std::string_view INVENTORY_UPDATE = "Inventory/update";
    static constexpr std::string_view GET_STORE = "store/get";
    static constexpr std::string_view FRIENDS_COUNT = "Facebook/friends_count";
    // The path speaks of invitable friends where the constant speaks of friends not playing;
    // search for both when tracing a call.
    static constexpr std::string_view GET_FRIENDS_NOT_PLAYING = "Facebook/invitable_friends";
    // The singular "friend" is the update service, and is easily mistaken for the count and order
    // services around it.
    static constexpr std::string_view FRIENDS_UPDATE = "Facebook/friend";
    static constexpr std::string_view FRIENDS_ORDER = "Facebook/friends_order";
    static constexpr std::string_view GET_RECEIVED_GIFTS = "Facebook/gifts";
    static constexpr std::string_view CHECK_SENT_GIFT = "Facebook/gift_sent";
    static constexpr std::string_view RECEIVE_GIFT = "Facebook/gift_receive";
    static constexpr std::string_view RECEIVE_ALL_GIFT = "Facebook/gift_receive_all";
    static constexpr std::string_view SEND_GIFT = "Facebook/gift_send";
    static constexpr std::string_view UNLOCK_REQUESTS = "Unlock/get_requests";
    static constexpr std::string_view SEND_UNLOCK_REQUEST = "Unlock/request";
    static constexpr std::string_view GET_RANKING = "ranking/get";
    static constexpr std::string_view MOBILE_SAVE_PLATFORM = "Mobile/save_platform";
    // The path says "session", although what saveSource sends is a single "source" text.
    static constexpr std::string_view MOBILE_SAVE_SOURCE = "Mobile/session";
    static constexpr std::string_view METRIC_USER_SHARE = "Metrics/user_share";
    static constexpr std::string_view SHARE_IMAGE = "Facebook/share_image";
    // This one is grouped under Facebook, not under Metrics, though it is sent like the metrics:
    // with no callback.
    static constexpr std::string_view LONGEST_WORD_TRACKING = "Facebook/longest_word_tracking";
    static constexpr std::string_view SERVER_DATE = "Mobile/server_date";
    // Receives the second of the two requests made by saveDailyReward; the first goes to
    // SAVE_DATA.
    static constexpr std::string_view DAILY_LOG = "Object/save_daily_log";
    static constexpr std::string_view MOBILE_NOTIFICATION_TRACKING = "Mobile/notification_track";
    static constexpr std::string_view MOBILE_NOTIFICATION_SYNC = "Mobile/notification_sync";
    static constexpr std::string_view DAYWORD_WORD = "Dayword/get_word";
    static constexpr std::string_view DAYWORD_SAVE = "Dayword/save";
    static constexpr std::string_view EVENT_GET_ACTIVE = "Event/get_active";
    static constexpr std::string_view EVENT_GET_PROGRESS = "Event/get_progress";
    static constexpr std::string_view EVENT_SAVE_PROGRESS = "Event/save_progress";
    static constexpr std::string_view EMAIL_COMING_SOON = "email/coming_soon";
    static constexpr std::string_view EMAIL_GET_COMING_SOON = "email/get_coming_soon";
    static constexpr std::string_view TIME_SINCE_PURCHASE = "Object/time_since_purchase";
    static constexpr std::string_view SAVE_SUGGESTED = "object/save_suggested_word";
    // The metric services get their data without a callback, so a lost metric goes unnoticed by
    // the game.
    static constexpr std::string_view METRIC_WORDS = "Metrics/words";
    static constexpr std::string_view METRIC_MUSIC_SFX = "Metrics/music_sfx";
    static constexpr std::string_view AB_TEST_GET = "AbTest/list";

    // The game calls none of these.
    static constexpr std::string_view LOGIN_STATUS = "login/status";
    static constexpr std::string_view GAME_CONFIG = "game/config";
    static constexpr std::string_view LIKE_BOX = "Facebook/like";
    static constexpr std::string_view SEND_INVITE = "Facebook/invite";
    // Lower-case "facebook" in this path and the next, unlike the other Facebook services.
    static constexpr std::string_view FACEBOOK_API_OG = "facebook/og";
    static constexpr std::string_view FACEBOOK_API_STORY = "facebook/story";
    // The LEVEL_UNLOCK names share the "Unlock" group with UNLOCK_REQUESTS and
    // SEND_UNLOCK_REQUEST, which are in use.
    static constexpr std::string_view LEVEL_UNLOCK_SET_VIEWED = "Unlock/view";
    static constexpr std::string_view LEVEL_UNLOCK_ADD_ENTRY = "Unlock/create";
    static constexpr std::string_view UNLOCK_RECEIVE = "Unlock/receive";
    static constexpr std::string_view REMOVE_BARRIER_NOTIFICATION = "Unlock/remove_barrier_notification";
    static constexpr std::string_view TIME_TO_UNLOCK = "object/time_to_unlock";
    static constexpr std::string_view WORD_REWARDED = "object/rewarded";
    static constexpr std::string_view CHECK_LIFE_NOTIFICATION = "object/check_life_notification";
    static constexpr std::string_view DELTA_DNA_EVENT = "DeltaDNA/event";
    static constexpr std::string_view DELTA_DNA_BULK_EVENT = "DeltaDNA/bulkEvent";
};

} // namespace ormelin
