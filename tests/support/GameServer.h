#pragma once

#include "drive/ReservedPort.h"
#include "drive/ServerProcess.h"
#include "platform/core/Value.h"
#include "platform/host/DataFolder.h"

namespace support {

// A stand-in server of the test's own, with the sample people. See tools/server/README.md.
class GameServer {
public:
    GameServer();

    // The base address, and that of the gateway.
    const std::string& url() const { return url_; }
    std::string gateway() const { return url() + "gateway"; }

    // A control as a script writes it, less the word "server". Throws when it is refused.
    platform::Value control(std::string_view line) const;

    // Every call so far, as {service, fields}; the names alone.
    platform::List calls() const;
    std::vector<std::string> services() const;

    // Of a server that runs: -1 once stopped.
    pid_t processId() const { return process_ ? process_->processId() : -1; }

    // Started again, it keeps its address and data.
    void start();
    void stop() { process_.reset(); }

private:
    platform::TemporaryFolder folder_;
    drive::ReservedPort port_;
    drive::ServerProcess::Options options_;
    std::string url_;
    std::optional<drive::ServerProcess> process_;
};

} // namespace support
