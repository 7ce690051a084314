/*
 * Logs error reports that come from direct calls or through the listener that start() adds. The
 * version may be set before or after start(); a report carries the one held at that moment.
 */
#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/services/ErrorTracker.h"
#include "platform/services/sandbox/Sandbox.h"

namespace platform {

// Records the reports, with tokens masked.
class ErrorTrackerSandbox final : public Sandbox, public ErrorTracker {
public:
    ErrorTrackerSandbox() : Sandbox("errors") {}

    // The access token is left unnamed and is not kept.
    void start(const std::string&, const std::string& environment) override
    {
        environment_ = environment;
        addErrorListener({this, &ErrorTrackerSandbox::report});
    }

    void setCodeVersion(const std::string& version) override { version_ = version; }

    void report(const std::string& message) override
    {
        if (environment_) {
            record("report", {{"message", log::maskSecrets(message)},
                              {"environment", *environment_},
                              {"version", version_},
                              {"at", Date::now().toText()}});
        }
    }

private:
    // None until start(), which tells "not started" from an environment with an empty name.
    std::optional<std::string> environment_;
    std::string version_;
};

} // namespace platform
