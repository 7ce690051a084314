/*
 * Holds the rules for one player's gold, lives, levels and daily streak, and converts the account
 * to and from a database row and into the record for the game. Time is passed in as `now`, and
 * nothing here runs by itself: catchUp has to be called before lives or the daily prize are read
 * or changed, or they stand as they did at the last call.
 */
#include "server/game/Account.h"

#include "platform/core/Json.h"

#include <algorithm>

namespace server {

namespace {

constexpr int64_t SECOND_MILLIS = 1000;
constexpr int64_t RECHARGE_MILLIS = 1800 * SECOND_MILLIS;
constexpr int LEVELS_PER_SECTION = 10;

Record stamp(int64_t millis)
{
    return {{"timeStamp", millis}};
}

} // namespace

Account Account::fromRow(const Value& row)
{
    return {.id = row["id"].toInt(),
            .socialId = row["social_id"].toText(),
            .name = row["name"].toText(),
            .locale = row["locale"].toText(),
            .coins = std::max(row["coins"].toInt(), 0),
            .maxLevel = row["max_level"].toInt(),
            .hearts = row["hearts"].toInt(),
            .rechargeStart = row["recharge_start"].toDate(),
            .lastLogin = row["last_login"].toDate(),
            .daysAway = row["days_away"].toInt(),
            .dailyDay = row["daily_day"].toInt(),
            .dailyStreak = row["daily_streak"].toInt(),
            .isDailyTaken = row["daily_taken"].toBool(),
            .notes = platform::parseJson(row["notes"].toText())};
}

// Names the same columns as fromRow. A field added to one and not the other is lost between saving
// and loading.
Record Account::toRow() const
{
    return {{"id", id},
            {"social_id", socialId},
            {"name", name},
            {"locale", locale},
            {"coins", coins},
            {"max_level", maxLevel},
            {"hearts", hearts},
            {"recharge_start", rechargeStart.millis()},
            {"last_login", lastLogin.millis()},
            {"days_away", daysAway},
            {"daily_day", dailyDay},
            {"daily_streak", dailyStreak},
            {"daily_taken", int(isDailyTaken)},
            {"notes", notes}};
}

Record Account::toUserRecord(Date now) const
{
    // Levels 1 to 10 are section 1, and 11 starts section 2. The cap keeps level 541, one past the
    // last, in section 54.
    const int section = (std::min(maxLevel, LAST_LEVEL) - 1) / LEVELS_PER_SECTION + 1;
    Record user{{"id", std::to_string(id)},
                {"facebook_id", socialId},
                {"name", name},
                {"locale", locale},
                {"coins", coins},
                {"max_level", maxLevel},
                {"hearts", hearts},
                // The game takes two dates in the same second to mean that a life is due.
                {"hearts_date", stamp(std::min(rechargeStart.millis(), now.millis() - SECOND_MILLIS))},
                {"updated_at", stamp(now.millis())},
                {"map", Record{{"current_section_id", std::to_string(section)}}},
                {"daily", Record{{"received", isDailyTaken ? "true" : "false"}, {"days", dailyStreak}}},
                {"days_away", daysAway}};
    // Each note becomes a field of its own, so whatever is noted, an email for instance, goes to
    // the game as well.
    user.insert(notes.record().begin(), notes.record().end());
    return user;
}

void Account::catchUp(Date now)
{
    // With 2 lives and a start 70 minutes ago, two periods of 30 minutes have passed, which makes
    // 4 lives. A clock that has gone back counts as no periods. The sum is made in 64 bits, so a
    // long absence cannot overflow it.
    const int64_t periods = std::max<int64_t>(now.millis() - rechargeStart.millis(), 0) / RECHARGE_MILLIS;
    hearts = int(std::min<int64_t>(hearts + periods, MAX_HEARTS));
    // The start moves by whole periods, so the 10 minutes left over in that case count towards the
    // next life. With full lives it follows `now`, or the time spent full would pay for a life as
    // soon as one is lost.
    rechargeStart =
        hearts == MAX_HEARTS ? now : std::min(now, Date(rechargeStart.millis() + periods * RECHARGE_MILLIS));

    if (const int today = now.dayNumber(); today > dailyDay) {
        // A prize taken on day 10 makes the streak grow on day 11. Day 12, or a prize not taken,
        // starts it again at 1. An earlier day changes nothing.
        dailyStreak = isDailyTaken && today == dailyDay + 1 ? dailyStreak + 1 : 1;
        isDailyTaken = false;
        dailyDay = today;
    }
}

// A spend that the balance does not cover takes it to 0: a debt would eat the next purchase.
void Account::addCoins(int difference)
{
    coins = std::clamp(coins + difference, 0, input::LARGEST);
}

void Account::addHearts(int difference)
{
    hearts = std::clamp(hearts + difference, 0, MAX_HEARTS);
}

void Account::reachLevel(int level)
{
    maxLevel = std::max(maxLevel, level);
}

void Account::logIn(Date now)
{
    // Must come before lastLogin is overwritten. A second log-in on the same day gives 0.
    daysAway = std::max(now.dayNumber() - lastLogin.dayNumber(), 0);
    lastLogin = now;
}

} // namespace server
