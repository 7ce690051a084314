#pragma once

#include "drive/ChildProcess.h"
#include "platform/core/Date.h"

#include <filesystem>
#include <vector>

namespace drive {

// A stand-in server that takes test controls and keeps step with the game's clock. It ends with this object.
class ServerProcess {
public:
    struct Options {
        std::filesystem::path program;
        std::filesystem::path dataDir;
        std::filesystem::path log;
        platform::Date now;

        // Held by a ReservedPort, so that a server started again listens where the one before it did.
        int port = 0;
        std::vector<std::string> extraArguments = {};
    };

    // Returns once the server listens.
    explicit ServerProcess(const Options& options);

    const std::string& url() const { return url_; }
    pid_t processId() const { return process_.id(); }

private:
    ChildProcess process_;
    std::string url_;
};

} // namespace drive
