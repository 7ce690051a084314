/*
 * Runs script lines and turns each outcome into an answer. The run method catches what dispatch
 * throws; dispatch deals with processes, the server and includes itself and sends the rest through
 * askGame to serveGame, whose Session lives in a child process. That process works with the
 * options it was started with, so it is ended before a change of device or a first server address.
 * Its replies bring back the clock, the launch and the errors, from which later processes and
 * servers go on.
 */
#include "drive/ScriptRunner.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <csignal>
#include <iostream>
#include <utility>

namespace drive {

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The main script counts as one entry in scripts_, so sixteen includes may be nested and the
// seventeenth fails.
constexpr size_t DEEPEST_INCLUDE = 16;

// The game's process: answers commands until the runner hangs up, then ends as a closed window would.
int serveGame(const DriveOptions& options, ChildProcess::Channel& channel)
{
    Session session(options);
    while (const auto line = channel.readLine()) {
        // The loop's condition checks the line, which the check does not follow.
        Value reply = Record{{"answer", session.run(*line)}}; // NOLINT(bugprone-unchecked-optional-access)
        // The runner cannot see into this process, so these three travel with the answer to every
        // command.
        reply.set("now", Date::now().millis());
        reply.set("isLaunched", session.driver.isStarted());
        reply.set("hasErrors", !session.driver.errors().empty());
        channel.writeLine(toJson(reply));
    }
    // The exit status tells of errors that quitting brings up; earlier ones have gone out as
    // "hasErrors".
    const size_t errorsBefore = session.driver.errors().size();
    if (session.driver.isStarted()) {
        session.driver.host().quit();
    }
    return session.driver.errors().size() == errorsBefore ? EXIT_SUCCESS : EXIT_FAILURE;
}

// With "ok" in front, where a reader looks first.
std::string answerLine(Value answer)
{
    const std::string ok = toJson(answer["ok"]);
    answer.remove("ok");
    // The rest of the record loses its opening brace and follows "ok": a url field gives
    // {"ok":true,"url":"..."}, and an answer with nothing else gives {"ok":true}.
    return "{\"ok\":" + ok + (answer.size() == 0 ? "}" : "," + toJson(answer).substr(1));
}

Value success()
{
    return Record{{"ok", true}};
}

} // namespace

// The argument has been moved from by the time scripts_ is set, so the path is read from options_,
// which must stay declared before scripts_.
ScriptRunner::ScriptRunner(DriveOptions options) : options_(std::move(options)), scripts_{options_.script}
{
    if (options_.dataDir.empty()) {
        options_.dataDir = scratch_.path() / "data";
    }
    options_.serverLog = scratch_.path() / "server.log";
}

int ScriptRunner::runScript(std::istream& script)
{
    bool hasFailed = false;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // Lines without a command get no answer but are counted, so that the number in a failure
        // message fits the file.
        if (Arguments(line).command().empty()) {
            continue;
        }
        const Value answer = run(line);
        std::cout << answerLine(answer) << std::endl;
        // In a replay a failed command does not count unless it is a digest. An error reported by
        // the game counts in every mode, and since the flag is not cleared it goes on counting.
        const bool counts = !options_.isReplay || Arguments(line).command() == "digest";
        hasFailed = hasFailed || (counts && !answer["ok"].toBool()) || gameReportedErrors_;
        // A plain script goes on after a failure and shows it in the exit status at the end.
        if (hasFailed && (options_.isJourney || options_.isReplay)) {
            fmt::print(stderr, "{}:{}: {}\n    {}\n    {}\n", options_.script, number, line,
                       gameReportedErrors_ ? "the game reported an error" : answer["error"].toText(),
                       answerLine(run("state")));
            break;
        }
    }
    // Goes through run() so that a bad end of the process comes back as an answer, not an
    // exception. It counts in a replay too.
    if (const Value ending = run("stop"); !ending["ok"].toBool()) {
        fmt::print(stderr, "ormelin-drive: {}\n", ending["error"].toText());
        hasFailed = true;
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

Value ScriptRunner::run(const std::string& line)
{
    try {
        return dispatch(line);
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

Value ScriptRunner::dispatch(const std::string& line)
{
    const Arguments arguments(line);
    const std::string& command = arguments.command();
    if (command == "stop" || command == "restart") {
        arguments.require(0);
        endGameProcess();
        return command == "restart" ? askGame("start") : success();
    }
    if (command == "kill") {
        arguments.require(0);
        killGameProcess();
        return success();
    }
    if (command == "device") {
        arguments.require(1);
        endGameProcess();
        // The hash makes a valid folder name of any text, and the same device name leads back to
        // the same data.
        options_.dataDir = scratch_.path() / ("device-" + text::md5(arguments.text(0)));
        diskFault_ = "ok";
        return success();
    }
    if (command == "include") {
        arguments.require(1);
        return include(scripts_.back().parent_path() / arguments.text(0));
    }
    if (command == "server" && arguments.word(0) == "start") {
        const std::vector<std::string> words = arguments.texts();
        return startServer({words.begin() + 1, words.end()});
    }
    if (command == "server" && arguments.word(0) == "stop") {
        arguments.require(1);
        server_.reset();
        return success();
    }
    // Other "server" words come through here as well, and are left to the game's Session.
    Value answer = askGame(line);
    // Remembered when the game has accepted it, so that a new process is not given a setting that
    // failed. After "online off", a restart sends "online off" again before "start".
    if (command == "online" && answer["ok"].toBool()) {
        isOnline_ = arguments.word(0) == "on";
    }
    if (command == "disk" && answer["ok"].toBool()) {
        diskFault_ = arguments.word(0);
    }
    return answer;
}

Value ScriptRunner::askGame(const std::string& line)
{
    if (!game_) {
        startGameProcess();
    }
    // A new process may already have gone over the command that sets it offline.
    std::optional<std::string> replyLine;
    if (game_) {
        game_->channel().writeLine(line);
        replyLine = game_->channel().readLine();
    }
    if (!replyLine) {
        // This throws with the way the process ended if end() has trouble to tell; the message
        // below is for one that went quietly.
        endGameProcess();
        return failure("the game's process has gone");
    }
    const Value reply = parseJson(*replyLine);
    // The next process or server starts at this time.
    options_.now = reply["now"].toDate();
    isLaunched_ = reply["isLaunched"].toBool();
    gameReportedErrors_ = gameReportedErrors_ || reply["hasErrors"].toBool();
    return reply["answer"];
}

// The wall clock, the network and the disk go on from where the last process left them.
void ScriptRunner::startGameProcess()
{
    // Set before the calls to askGame below, which would otherwise start a process of their own.
    game_ = std::make_unique<ChildProcess>([this](auto& channel) { return serveGame(options_, channel); });
    if (!isOnline_) {
        askGame("online off");
    }
    if (diskFault_ != "ok") {
        askGame("disk " + diskFault_);
    }
}

void ScriptRunner::endGameProcess()
{
    // With the same seed again, a second run would draw the ids that the first has stored.
    options_.seed += std::exchange(isLaunched_, false);
    // Emptied before end() is called, so even when this throws, the next command meets no dead
    // process and starts a new one.
    if (const auto game = std::move(game_)) {
        if (const std::string trouble = game->end(); !trouble.empty()) {
            throw std::runtime_error("the game " + trouble);
        }
    }
}

void ScriptRunner::killGameProcess()
{
    if (game_) {
        // What end() returns is dropped, since a violent end is what was asked for. The call below
        // then moves the seed on and lets the process go.
        game_->end(SIGKILL);
        endGameProcess();
    }
}

// A server that is started again keeps its port and its data.
Value ScriptRunner::startServer(std::vector<std::string> extraArguments)
{
    if (options_.serverUrl.empty()) {
        // The address reaches the game when its process starts.
        if (isLaunched_) {
            return failure("the server's first start must come before the game's");
        }
        // Commands before the launch may have started a process that holds no server address. The
        // next command starts one that has it.
        endGameProcess();
    }
    // Chosen at the first start and then kept. The digits after the last colon count, as 8080 in
    // "host:8080"; atoi gives 0 for none, and ReservedPort then takes any free port.
    if (!serverPort_) {
        // A server named on the command line gives up its address to the stand-in.
        serverPort_.emplace(std::atoi(text::split(options_.serverUrl, ":").back().c_str()));
    }
    // The old server must be gone before the new one is made, as both use the same port and data
    // folder. Assignment alone would make the new one first.
    server_.reset();
    server_ = std::make_unique<ServerProcess>(
        ServerProcess::Options{.program = Paths::executable().parent_path() / "ormelin-server",
                               .dataDir = scratch_.path() / "server",
                               .log = options_.serverLog,
                               .now = options_.now,
                               .port = serverPort_->number(),
                               .extraArguments = std::move(extraArguments)});
    options_.serverUrl = server_->url();
    return Record{{"ok", true}, {"url", options_.serverUrl}};
}

// The included commands give one answer together, and the first to fail ends them.
Value ScriptRunner::include(const fs::path& file)
{
    const auto script = readFile(file);
    if (!script || scripts_.size() > DEEPEST_INCLUDE) {
        return failure(script ? "scripts include each other without end" : "cannot read " + file.string());
    }
    // While it is last in the list, includes inside this file are found relative to its folder.
    scripts_.push_back(file);
    Value answer = success();
    int number = 0;
    for (const std::string& line : text::split(*script, "\n")) {
        ++number;
        if (Arguments(line).command().empty()) {
            continue;
        }
        if (const Value inner = run(line); !inner["ok"].toBool()) {
            answer = failure(fmt::format("{}:{}: {}", file.filename().string(), number, inner["error"].toText()));
            break;
        }
    }
    scripts_.pop_back();
    return answer;
}

} // namespace drive
