// The date, reward codes, the word of the day and timed events.

#include "platform/core/Json.h"
#include "server/game/Services.h"

#include <fmt/core.h>

namespace server {

namespace {

constexpr int EXPIRED_CODE = 9;
constexpr int USED_CODE = 10;

// Guests send no device id, so they count as one.
constexpr int ALL_GUESTS = 0;

Record serverDate(Call& call)
{
    const Date now = call.now();
    return {{"year", now.year()}, {"month", now.month()}, {"day", now.day()}};
}

Record redeemCode(Call& call)
{
    const std::string code = input::text(call.fields, "code");
    const Value& reward = call.world.codes[code];
    // An unknown code is no error: the reply is simply empty.
    if (reward.isNone()) {
        return {};
    }
    // An expired code is reported by its own reward record and is not noted as used.
    if (reward["type"] != EXPIRED_CODE) {
        call.query("INSERT OR IGNORE INTO used_codes VALUES (?, ?)",
                   {call.caller ? call.account().id : ALL_GUESTS, code});
        // The insert adds nothing when this account has used the code before, so 0 changes means a
        // second use. The count belongs to the latest statement, so no other may run in between.
        if (call.world.database.changes() == 0) {
            return {{"reward", Record{{"type", USED_CODE}, {"amount", 0}}}};
        }
    }
    return {{"reward", reward}};
}

// Language "en" on day 20000 gives "en-20000", so the id changes with each day.
std::string dayWordId(Call& call)
{
    return fmt::format("{}-{}", input::text(call.fields, "language"), call.now().dayNumber());
}

const Value& dayWord(Call& call)
{
    const Value& words = call.world.dayWords[input::text(call.fields, "language")];
    if (words.size() == 0) {
        throw Refusal("unknown language");
    }
    // Goes through the list by day and starts again after its end: with 7 words, day 20000 gives
    // index 1. The check above keeps the divisor from being 0.
    return words[size_t(call.now().dayNumber()) % words.size()];
}

Record getDayWord(Call& call)
{
    const std::string id = dayWordId(call);
    // A guest has no account to look up, so the caller is tested first and the word counts as not
    // received.
    const bool isFound =
        call.caller &&
        !call.query("SELECT 1 FROM found_words WHERE account = ? AND word_id = ?", {call.account().id, id}).empty();
    return {{"word", Record{{"id", id}, {"word", dayWord(call)}, {"received", isFound ? "true" : "false"}}}};
}

Record saveDayWord(Call& call)
{
    const int account = call.account().id;
    // The field "word" carries the id from getDayWord, not the word itself. The id is worked out
    // anew from the present day, so one from yesterday is refused.
    if (dayWord(call).isNone() || input::text(call.fields, "word") != dayWordId(call)) {
        throw Refusal("not the word of the day");
    }
    call.query("INSERT OR IGNORE INTO found_words VALUES (?, ?)", {account, dayWordId(call)});
    // False when the word was saved before, since the insert then adds no row.
    return {{"success", call.world.database.changes() > 0}};
}

Record eventProgress(Call& call)
{
    List entries =
        call.query("SELECT event AS event_id, progress FROM event_progress WHERE account = ?", {call.account().id});
    for (Value& entry : entries) {
        // The table holds the progress as JSON text. It is parsed here so that the game gets a
        // record and not a string.
        entry.set("progress", platform::parseJson(entry["progress"].toText()));
    }
    return {{"progress", entries}};
}

Record saveEventProgress(Call& call)
{
    const Value& data = call.fields["data"];
    // The new progress takes the place of the old and is not merged with it, so the game has to
    // send all of it.
    call.query("REPLACE INTO event_progress VALUES (?, ?, ?)",
               {call.account().id, input::text(data, "id"), input::record(data, "progress")});
    return {{"saved", 1}};
}

Record features(Call& call)
{
    List features;
    for (const auto& [name, isOn] : call.world.features) {
        features.emplace_back(Record{{"name", name}, {"status", isOn ? "on" : "off"}});
    }
    return {{"features", features}};
}

constexpr Service SERVICES[] = {
    {"Mobile/server_date", serverDate},
    {"mobile/redeem_code", redeemCode},
    {"mobile/features", features},
    {"Dayword/get_word", getDayWord},
    {"Dayword/save", saveDayWord},
    {"Event/get_active",
     [](Call& call) {
         return Record{{"events", call.world.events}};
     }},
    {"Event/get_progress", eventProgress},
    {"Event/save_progress", saveEventProgress},
};

} // namespace

std::span<const Service> prizeServices()
{
    // The table is a constant that lasts as long as the program, so the span stays valid.
    return SERVICES;
}

} // namespace server
