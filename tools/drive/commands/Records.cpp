// The local store.

#include "drive/Session.h"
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

const Command COMMANDS[] = {
    {"set", "KEY JSON", set},
    {"get", "KEY", get},
};

const StateField FIELDS[] = {
    {"store", [](Session&) { return gameStore()->record(); }, StateField::Listing::unlisted},
};

} // namespace

} // namespace drive
