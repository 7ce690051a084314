// The local store.

#include "drive/Session.h"
#include "platform/core/Files.h"
#include "platform/storage/Store.h"

namespace drive {

using namespace platform;

namespace {

std::shared_ptr<Store> gameStore()
{
    // The name must agree with the file name in blockingDirectory, or "disk blocked" would
    // obstruct the wrong file.
    return Store::open("ormelin_000");
}

void set(Session& session, const Arguments& words)
{
    words.require(2);
    // The check comes before the store is opened, so a refused command changes nothing.
    if (session.driver.isStarted()) {
        throw std::runtime_error("the store can be set only before the game starts");
    }
    const auto store = gameStore();
    // The value is JSON, so a text needs its quotes.
    store->set(words.text(0), words.json(1));
    store->flush();
}

Record get(Session&, const Arguments& words)
{
    words.require(1);
    return {{"value", gameStore()->get(words.text(0))}};
}

// A directory where the store's next file would be written blocks every write.
std::filesystem::path blockingDirectory()
{
    return Paths::data() / "ormelin_000.store.new";
}

void disk(Session&, const Arguments& words)
{
    words.require(1);
    const std::string& fault = words.word(0);
    if (fault == "blocked") {
        // Repeating "blocked" does no harm, since an existing directory is no error here.
        std::filesystem::create_directories(blockingDirectory());
    } else if (fault == "ok") {
        // A regular file of that name would be the store's own, so only a directory is removed.
        if (std::filesystem::is_directory(blockingDirectory())) {
            std::filesystem::remove(blockingDirectory());
        }
    } else if (fault != "full" && fault != "read-only") {
        throw BadUsage();
    }
    // "blocked" simulates nothing, as the directory itself is the obstacle, and it thereby ends an
    // earlier "full" or "read-only". Those two in turn leave the directory in place; only "ok"
    // clears both.
    gameStore()->simulate(fault == "full"        ? Store::DiskFault::full
                          : fault == "read-only" ? Store::DiskFault::readOnly
                                                 : Store::DiskFault::none);
}

const Command COMMANDS[] = {
    {"set", "KEY JSON", set},
    {"get", "KEY", get},
    {"disk", "full|read-only|blocked|ok", disk},
};

const StateField FIELDS[] = {
    {"store", [](Session&) { return gameStore()->record(); }, StateField::Listing::unlisted},
};

} // namespace

} // namespace drive
