/*
 * Runs a control given as words: the first picks a row of the table, whose usage text sets how
 * many may follow, and the row's function gets the rest with the world and the troubles to change.
 * The count is checked before the function runs, so functions index required words directly and
 * test only for optional ones. An unknown name or a wrong count throws Refusal; functions that
 * only change state answer with an empty record.
 */
#include "server/Controls.h"

#include "platform/core/Json.h"
#include "server/game/Services.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {

namespace {

using platform::parseJson;

// A control's words, counted after its name.
struct Order {
    World& world;
    Troubles& troubles;
    std::span<const std::string> words;

    const Person& person(size_t index) const { return world.person(words[index]); }
    std::string wordOr(size_t index, std::string_view fallback) const
    {
        return index < words.size() ? words[index] : std::string(fallback);
    }
};

template <Trouble::Kind kind>
Record addTrouble(const Order& order)
{
    // The JSON of a reply pushes the count along by one: in "fail S 3" it is words[1], in "reply S
    // {} 3" words[2]. Left out, callsLeft keeps the default that Trouble gives it.
    constexpr size_t countIndex = kind == Trouble::Kind::reply ? 2 : 1;
    Trouble trouble{kind};
    if (kind == Trouble::Kind::reply) {
        trouble.reply = parseJson(order.words[1]);
    }
    if (order.words.size() > countIndex) {
        trouble.callsLeft = input::integer(Record{{"COUNT", order.words[countIndex]}}, "COUNT", 1);
    }
    order.troubles.add(order.words[0], std::move(trouble));
    return {};
}

Record release(const Order& order)
{
    order.troubles.release();
    return {};
}

Record mend(const Order& order)
{
    order.troubles.mend(order.wordOr(0, Troubles::EVERY_SERVICE));
    return {};
}

Record setDate(const Order& order)
{
    const auto date = Date::parse(order.words[0]);
    if (!date) {
        throw Refusal("not a date: " + order.words[0]);
    }
    order.world.clock.set(*date);
    return {};
}

Record callAs(World& world, const Person& person, std::string_view service, const Value& fields)
{
    Call call{world, fields, world.findOrCreateAccount(person)};
    return serve(service, call);
}

void setField(Account& account, const Value& fields, const std::string& key)
{
    if (key == "coins") {
        account.coins = input::integer(fields, key, 0);
    } else if (key == "hearts") {
        account.hearts = input::integer(fields, key, 0, Account::MAX_HEARTS);
    } else if (key == "max_level") {
        account.maxLevel = input::integer(fields, key, 1, Account::LAST_LEVEL + 1);
    } else if (key == "daily") {
        account.dailyStreak = input::integer(fields[key], "days", 1);
        account.isDailyTaken = fields[key]["received"].toText() == "true";
    } else if (key == "last_login") {
        // A text that does not parse as a date leaves the last login as it was, where setDate
        // refuses it.
        account.lastLogin = Date::parse(input::text(fields, key)).value_or(account.lastLogin);
    } else if (fields[key].toBool()) {
        // Other keys are notes: a value that counts as false removes the note instead of being
        // stored.
        account.notes.set(key, fields[key]);
    } else {
        account.notes.remove(key);
    }
}

Record editAccount(const Order& order)
{
    // A copy, so the edits reach the world only with save; if a field throws halfway, none of them
    // is kept.
    Account account = order.world.findOrCreateAccount(order.person(0));
    const Value fields = parseJson(order.wordOr(1, "{}"));
    for (const auto& [key, value] : fields.record()) {
        setField(account, fields, key);
    }
    order.world.save(account);

    // This has to follow save, as callAs looks the account up in the world again.
    Record answer = callAs(order.world, order.person(0), "object/find", Record{{"data", "user,level,inventory"}});
    // Value takes the first user out on its own before the list that holds it is overwritten.
    answer["user"] = Value(answer["user"][0]);
    answer["gold_log"] = order.world.database.query(
        "SELECT level_id, coins_added, coins, message FROM gold_log WHERE account = ?", List{account.id});
    return answer;
}

Record call(const Order& order)
{
    return {{"reply", callAs(order.world, order.person(0), order.words[1], parseJson(order.wordOr(2, "{}")))}};
}

Record sendGift(const Order& order)
{
    return callAs(order.world, order.person(0), "Facebook/gift_send",
                  Record{{"gift_id", order.words[2]}, {"facebook_id", List{order.words[1]}}});
}

Record revoke(const Order& order)
{
    order.world.revokeToken(order.person(0));
    return {};
}

Record setFeature(const Order& order)
{
    if (order.words[1] != "on" && order.words[1] != "off") {
        throw Refusal("a feature is on or off");
    }
    order.world.features[order.words[0]] = order.words[1] == "on";
    return {};
}

Record setEvents(const Order& order)
{
    order.world.events = input::list(Record{{"JSON", parseJson(order.words[0])}}, "JSON");
    return {};
}

Record setDayWord(const Order& order)
{
    order.world.dayWords.set(order.words[0], List{order.words[1]});
    return {};
}

struct Control {
    std::string_view name;
    std::string_view usage;
    Record (*run)(const Order&);

    // The words in brackets may be left out.
    bool accepts(size_t words) const
    {
        // The usage text is counted, so its spaces and brackets matter: "SERVICE JSON [COUNT]" has
        // two spaces and one bracket, which allows two or three words. An empty usage would count
        // as one word, hence its own case.
        const size_t most = usage.empty() ? 0 : std::ranges::count(usage, ' ') + 1;
        return words <= most && words + std::ranges::count(usage, '[') >= most;
    }
};

constexpr Control CONTROLS[] = {
    {"fail", "SERVICE [COUNT]", addTrouble<Trouble::Kind::fail>},
    {"fault", "SERVICE [COUNT]", addTrouble<Trouble::Kind::fault>},
    {"refuse", "SERVICE [COUNT]", addTrouble<Trouble::Kind::refuse>},
    {"reply", "SERVICE JSON [COUNT]", addTrouble<Trouble::Kind::reply>},
    {"stall", "SERVICE [COUNT]", addTrouble<Trouble::Kind::stall>},
    {"late", "SERVICE [COUNT]", addTrouble<Trouble::Kind::late>},
    {"cut", "SERVICE [COUNT]", addTrouble<Trouble::Kind::cut>},
    {"release", "", release},
    {"mend", "[SERVICE]", mend},
    {"date", "TIME", setDate},
    {"account", "USER [JSON]", editAccount},
    {"call", "USER SERVICE [JSON]", call},
    {"gift", "FROM TO KIND", sendGift},
    {"revoke", "USER", revoke},
    {"feature", "NAME on|off", setFeature},
    {"events", "JSON", setEvents},
    {"word", "LANGUAGE WORD", setDayWord},
};

} // namespace

Record runControl(World& world, Troubles& troubles, const std::vector<std::string>& words)
{
    // With no words the name is empty and matches no row, so Refusal is thrown before size() - 1
    // could wrap round.
    const std::string name = words.empty() ? "" : words.front();
    const auto control = std::ranges::find(CONTROLS, name, &Control::name);
    if (control == std::end(CONTROLS)) {
        throw Refusal(fmt::format("unknown control \"{}\"", name));
    }
    if (!control->accepts(words.size() - 1)) {
        throw Refusal(fmt::format("usage: {} {}", name, control->usage));
    }
    return control->run({world, troubles, std::span(words).subspan(1)});
}

} // namespace server
