/*
 * Passes the launch, events and purchases to the device's attribution service, and sends nothing
 * where there is none. Events and purchases meet in track(), which turns their values into JSON.
 */
#include "ormelin/mobile/marketing/AppsFlyerController.h"

#include "ormelin/mobile/persist/States.h"
#include "platform/core/Json.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

namespace ormelin {

void AppsFlyerController::init(const std::string& developerKey, const std::string& appId)
{
    Attribution* service = deviceServices().attribution;
    if (!service) {
        return;
    }
    service->setDeveloperKey(developerKey, appId);
    service->setCollectAndroidId(true);
    service->setCollectImei(true);
    service->trackAppLaunch();

    const auto deviceId = [] { return States::getData(States::USER_DEVICE_ID).toText(); };
    // The device id may not be stored yet at this point, so the user id follows as soon as it is
    // there. The launch above does not wait for it.
    callWhen([=] { return !deviceId().empty(); }, {this, [=] { service->setUserId(deviceId()); }});
}

void AppsFlyerController::track(std::string_view name, const Value& values)
{
    if (Attribution* service = deviceServices().attribution) {
        service->trackEvent(std::string(name), toJson(values));
    }
}

void AppsFlyerController::trackEvent(std::string_view name, std::string_view value, bool funnel)
{
    if (funnel) {
        const std::string key = States::key("APPSFLYER_", name);
        // Each name has its own mark in States: a second funnel call for LEVEL_001_START returns
        // here, while calls without the flag neither read nor set the mark.
        if (!States::getData(key).isNone()) {
            return;
        }
        States::setData(key, true);
    }
    track(name, Record{{"value", value}});
}

void AppsFlyerController::trackPurchase(std::string_view itemId, std::string_view type, double price,
                                        std::string_view currency)
{
    // The quantity is fixed at 1, so the price of the item is also the revenue.
    track("af_purchase", Record{{"af_price", price},
                                {"af_revenue", price},
                                {"af_content_type", type},
                                {"af_content_id", itemId},
                                {"af_currency", currency},
                                {"af_quantity", 1}});
}

} // namespace ormelin
