/*
 * Writes the attribution calls and their arguments to the sandbox's own call log, where the
 * "calls" command reads them back.
 */
#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/sandbox/Sandbox.h"

namespace platform {

// Records its calls, without the key.
class AttributionSandbox final : public Sandbox, public Attribution {
public:
    AttributionSandbox() : Sandbox("attribution") {}

    // The key's parameter has no name, so its value cannot slip into the log.
    void setDeveloperKey(const std::string&, const std::string& appId) override
    {
        record("setDeveloperKey", {{"appId", appId}});
    }
    void setCollectAndroidId(bool collects) override { record("setCollectAndroidId", {{"value", collects}}); }
    void setCollectImei(bool collects) override { record("setCollectImei", {{"value", collects}}); }
    void trackAppLaunch() override { record("trackAppLaunch"); }
    void setUserId(const std::string& id) override { record("setUserId", {{"id", id}}); }
    void trackEvent(const std::string& name, const std::string& valuesJson) override
    {
        // The values stay the text they came as; malformed JSON is recorded too.
        record("trackEvent", {{"name", name}, {"values", valuesJson}});
    }
};

} // namespace platform
