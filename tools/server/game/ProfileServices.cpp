// Logging in, and loading and saving the player's own data.

#include "platform/core/Text.h"
#include "server/game/Services.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace server {

namespace {

namespace text = platform::text;

// The game gives itself this many of an item, and never says so.
constexpr int FIRST_QUANTITY = 3;

constexpr std::string_view CONNECT_PRIZE = "has_facebook_connect";
// saveUser can set these but not clear them: a flag sent as false is ignored.
constexpr std::string_view FLAGS[] = {CONNECT_PRIZE, "has_starter_pack", "has_rated_app", "seventh_piece"};
// Unlike the flags, these are overwritten by each save that has them.
constexpr std::string_view KEPT_VALUES[] = {"last_action", "last_started_level", "last_played_level"};

// A save of gold or lives may name its change, which the game sends again whenever it cannot tell whether the first
// one arrived. The user record names the latest, so that a game can tell which of its changes a balance holds.
constexpr std::string_view CHANGE_ID = "change_id";
// Limits just the list in the user record. wasApplied searches the whole table, so an older change
// is still recognised.
constexpr int LISTED_CHANGES = 500;

Record logIn(Call& call)
{
    const Person& person = call.world.ownerOfToken(input::text(call.fields["data"], "access_token"));
    // The call may have come without a session or with that of another player, so the caller is
    // set here, before anything is changed for the account.
    call.caller = call.world.findOrCreateAccount(person);
    call.caller->logIn(call.now());
    // callService sends this as the log-in cookie once the service has returned.
    call.newCookie = call.world.openSession(*call.caller);
    return {{"id", std::to_string(call.caller->id)}};
}

List friendRecords(Call& call)
{
    List friends;
    for (const Account& other : call.world.playingFriendsOf(call.account())) {
        // Limited to gifts sent today, so the list is empty again on the next day. The aliases are
        // the field names of the reply.
        const List sentToday = call.query("SELECT CAST(id AS TEXT) AS id, kind AS gift_id, recipient AS facebook_id "
                                          "FROM gifts WHERE sender = ? AND recipient = ? AND day = ?",
                                          {call.account().socialId, other.socialId, call.now().dayNumber()});
        friends.emplace_back(Record{{"id", std::to_string(other.id)},
                                    {"facebook_id", other.socialId},
                                    {"name", other.name},
                                    {"max_level", other.maxLevel},
                                    {"last_login", text::replaceFirst(other.lastLogin.toText(), "T", " ")},
                                    {"gifts", sentToday}});
    }
    return friends;
}

List findPart(Call& call, std::string_view part)
{
    const Account& account = call.account();
    if (part == "user") {
        Record user = account.toUserRecord(call.now());
        List applied;
        // The newest come first, and rowid settles the order of changes noted in the same
        // millisecond.
        for (const Value& row : call.query("SELECT id FROM applied_changes WHERE account = ? ORDER BY time DESC, "
                                           "rowid DESC LIMIT ?",
                                           {account.id, LISTED_CHANGES})) {
            applied.push_back(row["id"]);
        }
        user["applied_changes"] = std::move(applied);
        // Each part is a list, so the one user record is wrapped in a list of its own.
        return List(1, std::move(user));
    }
    if (part == "level") {
        // The cast makes the level's id a text, while stars and points stay numbers.
        return call.query("SELECT CAST(level AS TEXT) AS level_id, stars, points FROM scores WHERE account = ? "
                          "ORDER BY level",
                          {account.id});
    }
    if (part == "inventory") {
        return call.query("SELECT item AS itemId, quantity FROM inventory WHERE account = ?", {account.id});
    }
    if (part == "friend") {
        // The list of friends is itself the one element of the part, a list within a list.
        return List(1, friendRecords(call));
    }
    // One unknown name refuses the whole request, even when the other parts are known.
    throw Refusal("data names an unknown part");
}

Record find(Call& call)
{
    Record reply;
    // "user,level" gives a reply with the two keys `user` and `level`.
    for (const std::string& part : text::split(input::text(call.fields, "data"), ",")) {
        reply[part] = findPart(call, part);
    }
    return reply;
}

// `levelKey` differs because save names the level `level_id` and sync names it `stage`. A missing
// level is refused, while missing stars or points count as 0.
void saveScores(Call& call, const List& entries, std::string_view levelKey)
{
    for (const Value& entry : entries) {
        const int level = input::integer(entry, levelKey, 1, Account::LAST_LEVEL);
        call.world.saveScore(call.account(), level, input::count(entry, "stars", Account::MAX_STARS),
                             input::count(entry, "points"));
    }
}

void saveMaxLevel(Account& account, const Value& fields)
{
    // One past the last level, 541, is allowed. An absent field counts as 0, which reachLevel
    // ignores because it keeps the higher of the two.
    account.reachLevel(input::count(fields, "max_level", Account::LAST_LEVEL + 1));
}

void saveUser(Account& account, const Value& user)
{
    // A change is never larger than what the game can hold: all of its gold, or all of its lives.
    if (user.has("coins")) {
        // The field holds a difference and not a balance: -100 on 250 coins leaves 150. Applied
        // twice it would count twice, which is why a save can carry a change id.
        account.addCoins(input::integer(user, "coins", -Account::MOST_COINS, Account::MOST_COINS));
    }
    if (user.has("hearts")) {
        // Also a difference. With 4 lives, a gift of 3 stops at 5.
        account.addHearts(input::integer(user, "hearts", -Account::MAX_HEARTS, Account::MAX_HEARTS));
    }
    if (user.has("daily")) {
        // The streak is the server's to count.
        account.isDailyTaken |= input::record(user, "daily")["received"].toText() == "true";
    }
    saveMaxLevel(account, user);
    for (const std::string_view flag : FLAGS) {
        if (user[flag] == true) {
            account.notes.set(flag, true);
        }
    }
    for (const std::string_view key : KEPT_VALUES) {
        if (user.has(key)) {
            account.notes.set(key, user[key]);
        }
    }
}

// Looks for the id within one account, so two players may use the same id without disturbing each
// other.
bool wasApplied(Call& call, const std::string& changeId)
{
    return !call.query("SELECT 1 FROM applied_changes WHERE account = ? AND id = ?", {call.account().id, changeId})
                .empty();
}

void noteApplied(Call& call, const std::string& changeId)
{
    call.query("INSERT INTO applied_changes VALUES (?, ?, ?)", {call.account().id, changeId, call.now().millis()});
}

// Whether the change was applied before; if not, it counts as applied from now on.
bool isRepeated(Call& call, const std::string& changeId)
{
    if (wasApplied(call, changeId)) {
        return true;
    }
    // Checks and notes in one step, for a service with no refusal of its own between the two. save
    // needs them apart.
    noteApplied(call, changeId);
    return false;
}

Record save(Call& call)
{
    Account& account = call.account();
    const Value& data = input::record(call.fields, "data");
    // A save without an id is applied each time that it arrives.
    const std::optional<std::string> changeId =
        data.has(CHANGE_ID) ? std::optional(input::text(data, CHANGE_ID)) : std::nullopt;
    // A change sent again is told that it was applied before anything else is judged: a connect whose answer was
    // lost finds the account's flag set, by itself.
    if (changeId && wasApplied(call, *changeId)) {
        // `saved` is 1 as it was the first time, so the game may take the change as done. The gold
        // and lives are not touched again.
        return {{"saved", 1}, {"repeated", 1}};
    }
    // A refused change is not noted, so that sending it again is refused again.
    if (data["user"].has(CONNECT_PRIZE) && account.notes.has(CONNECT_PRIZE)) {
        // The prize for connecting is given once. The rest of this save, its levels included, is
        // left out with it.
        return {{"saved", 0}};
    }
    if (changeId) {
        // From here on the change counts as applied. If "a1" adds 50 coins and its answer is lost,
        // the second "a1" stops at the check above and the coins are not added again.
        noteApplied(call, *changeId);
    }
    if (data.has("user")) {
        saveUser(account, input::record(data, "user"));
    }
    if (data.has("level")) {
        saveScores(call, input::list(data, "level"), "level_id");
    }
    return {{"saved", 1}};
}

Record sync(Call& call)
{
    const Value& data = input::record(call.fields, "data");
    // The level stands directly in `data` here, not in a user record. It can only go up, so a
    // repeated sync does it no harm and no change id is needed.
    saveMaxLevel(call.account(), data);
    if (data.has("stages")) {
        saveScores(call, input::list(data, "stages"), "stage");
    }
    return {{"saved", 1}};
}

// No call reports a purchase, so it is told by the gold that it brings.
bool isPurchase(int coinsAdded, std::string_view reason)
{
    constexpr std::string_view REASONS[] = {"coins", "hearts", "new_chance", "power", "booster"};
    // Compares beginnings: 500 coins with the reason "coins_small" are a purchase, while -500 with
    // the same reason, or a reason such as "daily", are not.
    return coinsAdded > 0 && std::ranges::any_of(REASONS, [&](auto start) { return reason.starts_with(start); });
}

Record saveGoldLog(Call& call)
{
    Account& account = call.account();
    const Value& entry = input::record(call.fields, "data");
    const int added = input::integer(entry, "coins_added", -Account::MOST_COINS, Account::MOST_COINS);
    const std::string reason = entry["message"].toText();
    // This is a record of what happened and does not move the balance, which changes through the
    // user record in save.
    call.query(
        "INSERT INTO gold_log VALUES (?, ?, ?, ?, ?, ?)",
        {account.id, call.now().millis(), entry["level_id"].toInt(), added, input::integer(entry, "coins"), reason});
    if (isPurchase(added, reason)) {
        account.notes.set("paying", true);
        // Kept in milliseconds, as timeSincePurchase expects.
        account.notes.set("last_purchase", call.now().millis());
    }
    return {{"saved", 1}};
}

Record timeSincePurchase(Call& call)
{
    constexpr int64_t HOUR_MILLIS = 3'600'000;
    const Value& last = call.account().notes["last_purchase"];
    // Whole hours, rounded down: 90 minutes give 1. An account without a purchase gives 0, just
    // like one whose purchase is less than an hour old.
    return {{"timePurchase", last.isNone() ? 0 : (call.now().millis() - last.toInt64()) / HOUR_MILLIS}};
}

// The quantity is a difference. The first change of an item starts from the 3 that the game gave
// itself, so -1 stores 2; later ones start from the stored count, so +2 then makes 4, and -10
// stops at 0.
Record updateInventory(Call& call)
{
    // The id stands among the call's own fields here, not inside `data` as it does for save.
    if (call.fields.has(CHANGE_ID) && isRepeated(call, input::text(call.fields, CHANGE_ID))) {
        return {{"success", true}, {"repeated", 1}};
    }
    // Counts stay within what the game reads: 32 bits.
    call.query("INSERT INTO inventory VALUES (?1, ?2, min(max(?3 + ?4, 0), ?5)) "
               "ON CONFLICT DO UPDATE SET quantity = min(max(quantity + ?4, 0), ?5)",
               {call.account().id, input::text(call.fields, "itemId"), FIRST_QUANTITY,
                input::integer(call.fields, "quantity"), input::LARGEST});
    return {{"success", true}};
}

Record generateInstance(Call& call)
{
    // Built from the account and the present time; nothing is stored.
    return {{"instance_id", fmt::format("{}-{}", call.account().id, call.now().millis())}};
}

Record savePlatform(Call& call)
{
    const Value name = input::text(call.fields, "platform");
    // A guest's platform is checked like any other but not kept, as there is no account to note it
    // in.
    if (call.caller) {
        List platforms = call.account().notes["platforms"].list();
        // Each platform is listed once, in the order in which the account first used them.
        if (std::ranges::find(platforms, name) == platforms.end()) {
            platforms.push_back(name);
        }
        call.account().notes.set("platforms", platforms);
    }
    return {};
}

Record saveEmail(Call& call)
{
    // A later address replaces the earlier one, and "email/get_coming_soon" reads it back.
    call.account().notes.set("email", input::text(call.fields, "email"));
    return {};
}

// callService compares with "login/in" to send the cookie, so that name must be changed in both
// places or not at all.
constexpr Service SERVICES[] = {
    {"login/in", logIn},
    {"object/find", find},
    {"object/save", save},
    {"object/save_gold_log", saveGoldLog},
    {"Object/sync", sync},
    {"Object/time_since_purchase", timeSincePurchase},
    {"Inventory/update", updateInventory},
    {"instance/generate", generateInstance},
    {"Mobile/save_platform", savePlatform},
    {"email/coming_soon", saveEmail},
    {"email/get_coming_soon",
     [](Call& call) {
         return Record{{"email", call.account().notes["email"]}};
     }},
};

} // namespace

std::span<const Service> profileServices()
{
    return SERVICES;
}

} // namespace server
