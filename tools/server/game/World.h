#pragma once

#include "platform/storage/Database.h"
#include "server/game/Account.h"

#include <optional>

namespace server {

// A user of the social network, who need not play.
struct Person {
    std::string id;
    std::string name;
    std::string locale;
    std::vector<std::string> friends;

    bool isFriendOf(std::string_view other) const;
};

// The system's time, or that of a game on a stepped clock. Either can be put forward or back.
class ServerClock {
public:
    explicit ServerClock(std::optional<Date> steppedStart = {}) : stepped_(steppedStart) {}

    Date now() const;
    void set(Date time);

    // Takes a caller's time, in milliseconds, if the clock is stepped.
    void follow(const Value& millis);

private:
    std::optional<Date> stepped_;
    int64_t offsetMillis_ = 0;
};

// All that the server knows. For one thread at a time.
class World {
public:
    // The sample players get their accounts when the database is new.
    World(const std::filesystem::path& databaseFile, const Value& samples, ServerClock clock);

    const std::vector<Person>& people() const { return people_; }
    const Person& person(std::string_view id) const;

    std::string tokenOf(const Person& person);
    // Whether a text has the form of the tokens that tokenOf gives, live or revoked.
    static bool hasTokenForm(std::string_view text);
    const Person& ownerOfToken(std::string_view token);
    void revokeToken(const Person& person);

    // Gives the cookie of a new log-in.
    std::string openSession(const Account& account);
    std::optional<Account> accountOfSession(std::string_view cookie);

    // Accounts come caught up with the clock.
    std::optional<Account> findAccount(std::string_view socialId);
    Account findOrCreateAccount(const Person& person);
    std::vector<Account> playingFriendsOf(const Account& account);
    void save(const Account& account);

    // Keeps the best stars and the best points.
    void saveScore(const Account& account, int level, int stars, int points);

    platform::Database database;
    ServerClock clock;
    std::string baseUrl;

    const Value codes;
    Value dayWords;
    std::map<std::string, bool> features{{"crosspromotion", false}};
    List events;

private:
    void addSamplePlayer(const Value& sample);

    std::vector<Person> people_;
};

} // namespace server
