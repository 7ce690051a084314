#pragma once

#include <string>

namespace platform {

// The service that is told of installs, early progress and purchases.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void setDeveloperKey(const std::string& key, const std::string& appId) = 0;
    virtual void setCollectAndroidId(bool collects) = 0;
    virtual void setCollectImei(bool collects) = 0;
    virtual void trackAppLaunch() = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void trackEvent(const std::string& name, const std::string& valuesJson) = 0;
};

} // namespace platform
