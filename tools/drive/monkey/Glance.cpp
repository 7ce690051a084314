/*
 * Builds a snapshot of the game by sending one query after another through the caller's function
 * and turning the answers into plain fields. The answers come from separate commands, so they
 * describe one moment only while nothing moves the game on between them.
 */
#include "drive/monkey/Glance.h"

#include "ormelin/mobile/persist/States.h"

namespace drive {

using platform::Value;

namespace {

// A record goes by its name.
std::vector<std::string> namesIn(const Value& list)
{
    std::vector<std::string> names;
    for (const Value& item : list.list()) {
        names.push_back((item.isRecord() ? item["name"] : item).toText());
    }
    return names;
}

} // namespace

Glance Glance::take(const std::function<Value(const std::string&)>& ask)
{
    const auto field = [&](const std::string& path) { return Value(ask("state " + path)["value"]); };
    const Value level = field("level");
    const Value profile = field("profile");
    // The hand comes as one text, and its size is that text's length in bytes: "abc" gives 3. Gold
    // is read from the profile and from the store apart, so that both can be checked.
    return {.screen = field("screen").toText(),
            .windows = namesIn(field("windows")),
            .buttons = namesIn(field("buttons")),
            .errors = namesIn(field("errors")),
            .isBusy = field("busy").toBool(),
            .hasExited = field("exited").toBool(),
            .board = namesIn(level["board"]),
            .handSize = static_cast<int>(level["hand"].toText().size()),
            .hasOpenMove = field("table.placed").toInt() > 0,
            .hasProfile = !profile.isNone(),
            .isSignedIn = profile["signedIn"].toBool(),
            .gold = profile["gold"].toInt(),
            .storedGold = field("store." + std::string(ormelin::States::USER_DATA_COINS)).toInt(),
            .lives = profile["lives"].toInt(),
            .purchases = ask("sandbox billing owned")["sold"].toInt()};
}

} // namespace drive
