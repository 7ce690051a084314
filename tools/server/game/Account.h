#pragma once

#include "server/game/Input.h"

namespace server {

// One player's standing. Scores, inventory and gifts have tables of their own.
struct Account {
    static constexpr int LAST_LEVEL = 540;
    static constexpr int MAX_HEARTS = 5;
    static constexpr int MAX_STARS = 3;
    // The most gold that the game keeps.
    static constexpr int MOST_COINS = 1'000'000;

    // To and from a row of the table `accounts`.
    static Account fromRow(const Value& row);
    Record toRow() const;

    // The record that the game reads.
    Record toUserRecord(Date now) const;

    // Gives the lives and the daily prize that time has brought.
    void catchUp(Date now);

    void addCoins(int difference);
    void addHearts(int difference);
    void reachLevel(int level);
    void logIn(Date now);

    int id = 0;
    std::string socialId;
    std::string name;
    std::string locale;
    int coins = 0;
    int maxLevel = 1;

    int hearts = MAX_HEARTS;
    Date rechargeStart;

    Date lastLogin;
    int daysAway = 0;

    // The streak as it stood on the day with that number.
    int dailyDay = 0;
    int dailyStreak = 1;
    bool isDailyTaken = false;

    // What the server only keeps and hands back, such as `last_action`. A flag is absent until it is true.
    Value notes = Record();
};

} // namespace server
