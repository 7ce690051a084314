#pragma once

#include <string>

namespace platform {

// The client of the error-tracking service.
class ErrorTracker {
public:
    virtual ~ErrorTracker() = default;

    // From now on it also hears everything that goes through reportError().
    virtual void start(const std::string& accessToken, const std::string& environment) = 0;
    virtual void setCodeVersion(const std::string& version) = 0;

    // Does nothing before start().
    virtual void report(const std::string& message) = 0;
};

} // namespace platform
