#pragma once

#include "drive/ReservedPort.h"
#include "drive/ServerProcess.h"
#include "drive/Session.h"

#include <iosfwd>

namespace drive {

// Runs a script. The game lives in a process of its own, so that it can be ended and started afresh, and so that a
// crash is an answer like any other. What concerns processes and files is done here; the rest goes to its Session.
class ScriptRunner {
public:
    explicit ScriptRunner(DriveOptions options);

    // Prints an answer for each command, then ends the game. Gives the program's exit status.
    int runScript(std::istream& script);

    // Carries out one command and gives its answer.
    Value run(const std::string& line);

    // Whether the game has been started, and its process has neither been ended nor died since.
    bool isLaunched() const { return isLaunched_; }

private:
    Value dispatch(const std::string& line);
    Value askGame(const std::string& line);
    void startGameProcess();
    void endGameProcess();
    void killGameProcess();
    Value startServer(std::vector<std::string> extraArguments);
    Value include(const std::filesystem::path& file);

    platform::TemporaryFolder scratch_;
    DriveOptions options_;

    // The script that is running, last, and those that included it.
    std::vector<std::filesystem::path> scripts_;

    std::optional<ReservedPort> serverPort_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<ChildProcess> game_;
    bool isLaunched_ = false;
    bool isOnline_ = true;
    // The data folder's disk, as the last `disk` command left it, which a new process meets as well.
    std::string diskFault_ = "ok";
    bool gameReportedErrors_ = false;
};

} // namespace drive
