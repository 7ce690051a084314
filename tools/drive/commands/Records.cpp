// The local store, and the stand-in server's log.

#include "drive/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/storage/Store.h"

namespace drive {

using namespace platform;

namespace {

std::shared_ptr<Store> gameStore()
{
    return Store::open("ormelin_000");
}

void set(Session& session, const Arguments& words)
{
    words.require(2);
    if (session.driver.isStarted()) {
        throw std::runtime_error("the store can be set only before the game starts");
    }
    const auto store = gameStore();
    store->set(words.text(0), words.json(1));
    store->flush();
}

Record get(Session&, const Arguments& words)
{
    words.require(1);
    return {{"value", gameStore()->get(words.text(0))}};
}

Value serverCalls(Session& session)
{
    std::vector<std::string> lines = text::split(readFile(session.options.serverLog).value_or(""), "\n");

    // What follows the last line break is empty, or still being written.
    lines.pop_back();
    List calls;
    List services;
    for (const std::string& line : lines) {
        services.push_back(calls.emplace_back(parseJson(line))["service"]);
    }
    return Record{{"calls", calls}, {"services", services}};
}

const Command COMMANDS[] = {
    {"set", "KEY JSON", set},
    {"get", "KEY", get},
};

const StateField FIELDS[] = {
    {"store", [](Session&) { return gameStore()->record(); }, StateField::Listing::unlisted},
    {"server", serverCalls, StateField::Listing::unlisted},
};

} // namespace

} // namespace drive
