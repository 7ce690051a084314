#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/mobile/marketing/AppsFlyerEventData.h"

namespace ormelin {

// Tells the attribution service of the launch, a new player's first steps, and purchases.
class AppsFlyerController : public Singleton<AppsFlyerController> {
public:
    using Singleton::Singleton;

    void init(const std::string& developerKey, const std::string& appId = "");
    void track(std::string_view name, const Value& values);

    // A funnel event goes out once an install.
    void trackEvent(std::string_view name, std::string_view value = "", bool funnel = false);
    void trackPurchase(std::string_view itemId, std::string_view type, double price, std::string_view currency);
};

} // namespace ormelin
