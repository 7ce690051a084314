// The stand-in for the game server; see README.md.

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/host/CommandLine.h"
#include "server/WebFront.h"

#include <fmt/core.h>

namespace {

using namespace platform;
using namespace server;
namespace fs = std::filesystem;

constexpr int LAST_PORT = 65535;

struct Options {
    int port = 0;
    fs::path dataDir;
    fs::path logFile;
    bool hasControls = false;
    std::optional<Date> steppedStart;

    // A returned value is the exit status with which main ends at once; an empty one means carry
    // on. The callbacks write into this object, and they live no longer than the command line
    // inside this function.
    std::optional<int> parse(std::vector<std::string> arguments)
    {
        CommandLine line("ormelin-server", "A stand-in for Ormelin's game server, on loopback only.");
        line.addOption("--port", "N", "The port; 0, the default, picks a free one", [this](const std::string& text) {
            // input::integer reads a named field of a record, so the text is wrapped in a record
            // of one field.
            port = input::integer(Record{{"the port", text}}, "the port", 0, LAST_PORT);
        });
        line.addOption("--data-dir", "DIR", "Keep the accounts there; without it they last for the run",
                       [this](const std::string& text) { dataDir = text; });
        line.addOption("--log", "FILE", "Append one line of JSON a call",
                       [this](const std::string& text) { logFile = text; });
        line.addFlag("--controls", "Accept test controls", hasControls);
        line.addOption("--stepped-clock", "TIME", "Start at that time, then follow the callers' clock",
                       [this](const std::string& text) {
                           steppedStart = Date::parse(text);
                           // Without this test a mistyped time would leave the option empty, and
                           // the server would quietly run on the system's clock.
                           if (!steppedStart) {
                               throw std::runtime_error("expected a time such as 2026-03-01T12:00:00");
                           }
                       });
        return line.parse(std::move(arguments));
    }
};

fs::path databaseIn(const fs::path& folder)
{
    if (folder.empty()) {
        // SQLite's name for a database held in memory, which is gone when it is closed.
        return ":memory:";
    }
    // Creates missing parent folders too, and accepts a folder that already exists.
    fs::create_directories(folder);
    return folder / "server.db";
}

Value readSamples()
{
    const fs::path file = Paths::share() / "server" / "world.json";
    const auto json = readFile(file);
    if (!json) {
        // There is no start without the samples, as they are the source of all the people. The
        // exception ends in main, which prints it.
        throw std::runtime_error("cannot read " + file.string());
    }
    return parseJson(*json);
}

} // namespace

// A signal ends it: whatever has been answered is committed by then.
int main(int count, char** arguments)
{
    Options options;
    if (const auto status = options.parse({arguments + 1, arguments + count})) {
        return *status;
    }
    try {
        // The front is given the world and the log, so it is declared after them and destroyed
        // before them.
        World world(databaseIn(options.dataDir), readSamples(), ServerClock(options.steppedStart));
        CallLog log(options.logFile);
        WebFront front(world, log, options.hasControls);
        fmt::print("{}\n", front.bind(options.port));
        // Output to a pipe is held back in a buffer, and run() comes next, so without the flush a
        // program waiting for this line might not see it.
        std::fflush(stdout);
        front.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin-server: {}\n", error.what());
    }
    // Reached after an exception or if run() returns. As the normal end is a signal, both count as
    // failure.
    return EXIT_FAILURE;
}
