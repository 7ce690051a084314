/*
 * Keeps the server's state: accounts, sessions, scores and gifts in a database, and the people
 * with their friendships in memory. The constructor creates the tables, reads the people from the
 * samples and adds accounts for sample players who have none. Accounts are handed out as copies,
 * brought up to the clock's time when loaded, and a change to one lasts only once save has written
 * it. Tokens are worked out from a person's id and the number of revocations, while sessions are
 * rows found by the hash of a cookie.
 */
#include "server/game/World.h"

#include "platform/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace server {

namespace {

constexpr int64_t DAY_MILLIS = 86'400'000;
// The bound for times that callers send: 100,000 days. ServerClock::follow passes over anything
// from there on.
constexpr int64_t LATEST_MILLIS = 100'000 * DAY_MILLIS;
// Subtracted from a person's id to give the account's number, so person 1003 has account 3.
constexpr int FIRST_SOCIAL_ID = 1000;
constexpr std::string_view TOKEN_START = "sandbox-";

// A call is answered after its commit, which outlives a killed process without waiting for the disk.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, social_id TEXT UNIQUE, name TEXT, locale TEXT, coins INTEGER, max_level INTEGER,
        hearts INTEGER, recharge_start INTEGER, last_login INTEGER, days_away INTEGER,
        daily_day INTEGER, daily_streak INTEGER, daily_taken INTEGER, notes TEXT);
    CREATE TABLE IF NOT EXISTS sessions (cookie_hash TEXT PRIMARY KEY, social_id TEXT);
    CREATE TABLE IF NOT EXISTS revocations (social_id TEXT);
    CREATE TABLE IF NOT EXISTS scores (
        account INTEGER, level INTEGER, stars INTEGER, points INTEGER, PRIMARY KEY (account, level));
    CREATE TABLE IF NOT EXISTS inventory (account INTEGER, item TEXT, quantity INTEGER, PRIMARY KEY (account, item));
    CREATE TABLE IF NOT EXISTS gold_log (
        account INTEGER, time INTEGER, level_id INTEGER, coins_added INTEGER, coins INTEGER, message TEXT);
    CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY, kind TEXT, sender TEXT, recipient TEXT, day INTEGER,
        received_day INTEGER, is_answered INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS used_codes (account INTEGER, code TEXT, PRIMARY KEY (account, code));
    CREATE TABLE IF NOT EXISTS found_words (account INTEGER, word_id TEXT, PRIMARY KEY (account, word_id));
    CREATE TABLE IF NOT EXISTS event_progress (account INTEGER, event TEXT, progress TEXT, PRIMARY KEY (account, event));
    CREATE TABLE IF NOT EXISTS applied_changes (account INTEGER, id TEXT, time INTEGER, PRIMARY KEY (account, id));
    COMMIT;
)";

Person readPerson(const Value& sample)
{
    Person person{sample["id"].toText(), sample["name"].toText(), sample["locale"].toText(), {}};
    for (const Value& id : sample["friends"].list()) {
        person.friends.push_back(id.toText());
    }
    return person;
}

} // namespace

bool Person::isFriendOf(std::string_view other) const
{
    return std::ranges::find(friends, other) != friends.end();
}

Date ServerClock::now() const
{
    // The offset is added to either clock, so a time that was set keeps running on from there.
    return Date(stepped_.value_or(Date::now()).millis() + offsetMillis_);
}

void ServerClock::set(Date time)
{
    // Adds the difference to the offset already in force, which now() includes. With the offset at
    // two hours and now() at 12:00, setting 11:00 adds minus one hour and leaves one.
    offsetMillis_ += time.millis() - now().millis();
}

void ServerClock::follow(const Value& millis)
{
    // Zero, negative and far-off times leave the clock as it is. An earlier time than the last is
    // accepted. The offset stays, so a shift made with set still applies to the times that follow.
    if (stepped_ && millis.toInt64() > 0 && millis.toInt64() < LATEST_MILLIS) {
        stepped_ = Date(millis.toInt64());
    }
}

World::World(const std::filesystem::path& databaseFile, const Value& samples, ServerClock clock)
    : database(databaseFile), clock(clock), codes(samples["codes"]), dayWords(samples["words"])
{
    // The tables must exist before the loop below, which already looks for accounts.
    database.execute(SCHEMA);
    database.transaction([&] {
        for (const Value& sample : samples["people"].list()) {
            // The person has to be in the list before addSamplePlayer runs, as that looks them up
            // by id. People are read at every start, but an account is made only for a sample with
            // a level and no account yet, so saved progress is kept.
            people_.push_back(readPerson(sample));
            if (sample.has("level") && !findAccount(people_.back().id)) {
                addSamplePlayer(sample);
            }
        }
    });
}

void World::addSamplePlayer(const Value& sample)
{
    Account account = findOrCreateAccount(person(sample["id"].toText()));
    account.coins = sample["gold"].toInt();
    account.maxLevel = sample["level"].toInt();
    account.lastLogin = Date(clock.now().millis() - sample["daysAway"].toInt() * DAY_MILLIS);
    account.notes.set("has_facebook_connect", true);
    if (sample["hasPaid"].toBool()) {
        account.notes.set("paying", true);
    }
    save(account);

    // The same on every machine, and mixed enough that the friends take turns to lead.
    std::mt19937 luck(account.id);
    // Stops short of maxLevel, so a player at level 5 has scores for levels 1 to 4.
    for (int level = 1; level < account.maxLevel; ++level) {
        const int stars = 1 + int(luck() % Account::MAX_STARS);
        // Two stars and a remainder of 37 give 2 * 1000 + 370 = 2370. The extra is at most 990, so
        // more stars always mean more points here.
        saveScore(account, level, stars, stars * 1000 + int(luck() % 100) * 10);
    }
}

const Person& World::person(std::string_view id) const
{
    const auto found = std::ranges::find(people_, id, &Person::id);
    if (found == people_.end()) {
        throw Refusal("unknown user");
    }
    return *found;
}

// The number at the end is one more than the person's revocations. Person 1003 starts with
// "sandbox-1003-1" and has "sandbox-1003-2" after one revocation, so the older text no longer
// matches.
std::string World::tokenOf(const Person& person)
{
    const size_t revoked = database.query("SELECT 1 FROM revocations WHERE social_id = ?", List{person.id}).size();
    return fmt::format("{}{}-{}", TOKEN_START, person.id, revoked + 1);
}

// Looks at the start only; whether the token belongs to someone is for ownerOfToken to find out.
bool World::hasTokenForm(std::string_view text)
{
    return text.starts_with(TOKEN_START);
}

const Person& World::ownerOfToken(std::string_view token)
{
    // Builds each person's current token and compares, at the cost of one query a person until one
    // matches. No list of tokens is kept, so a revoked one is simply not found.
    const auto found = std::ranges::find_if(people_, [&](const Person& person) { return tokenOf(person) == token; });
    if (found == people_.end()) {
        throw Refusal("unknown token");
    }
    return *found;
}

// The new row changes what tokenOf gives, and the deletion ends all of the person's log-ins.
void World::revokeToken(const Person& person)
{
    database.query("INSERT INTO revocations VALUES (?)", List{person.id});
    database.query("DELETE FROM sessions WHERE social_id = ?", List{person.id});
}

std::string World::openSession(const Account& account)
{
    std::random_device random;
    // Four numbers of eight hex digits make a cookie of 32 characters. The table gets only its
    // hash, so the text can't be had again after this return.
    std::string cookie = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    database.query("INSERT INTO sessions VALUES (?, ?)", List{platform::text::md5(cookie), account.socialId});
    return cookie;
}

std::optional<Account> World::accountOfSession(std::string_view cookie)
{
    const List rows =
        database.query("SELECT social_id FROM sessions WHERE cookie_hash = ?", List{platform::text::md5(cookie)});
    return rows.empty() ? std::nullopt : findAccount(rows[0]["social_id"].toText());
}

std::optional<Account> World::findAccount(std::string_view socialId)
{
    const List rows = database.query("SELECT * FROM accounts WHERE social_id = ?", List{socialId});
    if (rows.empty()) {
        return std::nullopt;
    }
    Account account = Account::fromRow(rows[0]);
    // Changes just this copy; the row stays as it was until someone saves the account.
    account.catchUp(clock.now());
    return account;
}

Account World::findOrCreateAccount(const Person& person)
{
    if (const auto account = findAccount(person.id)) {
        return *account;
    }
    Account account;
    // The number follows from the id, so a new database gives a person the same account number,
    // and a sample player the same scores. An id that doesn't start with a number makes stoi
    // throw.
    account.id = std::stoi(person.id) - FIRST_SOCIAL_ID;
    account.socialId = person.id;
    account.name = person.name;
    account.locale = person.locale;
    account.lastLogin = clock.now();
    account.catchUp(clock.now());
    save(account);
    return account;
}

// Leaves out friends who have no account and keeps the order of the person's list.
std::vector<Account> World::playingFriendsOf(const Account& account)
{
    std::vector<Account> friends;
    for (const std::string& id : person(account.socialId).friends) {
        if (auto found = findAccount(id)) {
            friends.push_back(std::move(*found));
        }
    }
    return friends;
}

void World::save(const Account& account)
{
    // Replaces the whole row, so of two copies of an account the one saved last wins in every
    // column. No columns are named, so the values must stay in the order of the table in SCHEMA.
    database.query("REPLACE INTO accounts VALUES (:id, :social_id, :name, :locale, :coins, :max_level, :hearts, "
                   ":recharge_start, :last_login, :days_away, :daily_day, :daily_streak, :daily_taken, :notes)",
                   account.toRow());
}

void World::saveScore(const Account& account, int level, int stars, int points)
{
    // The plain names are the stored values and "excluded" holds the new ones. Each maximum is
    // taken by itself: 3 stars with 2500 points, then 2 stars with 2900, leaves 3 stars and 2900
    // points.
    database.query("INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
                   "SET stars = max(stars, excluded.stars), points = max(points, excluded.points)",
                   List{account.id, level, stars, points});
}

} // namespace server
