/*
 * Shapes the mobile game's requests: each method packs its arguments into a record and hands it,
 * with the name of a service, to the inherited callAMFRequest(). Replies go to the caller's
 * callback where the method takes one. init() has to come first, as it gives the base class its
 * addresses.
 */
#include "ormelin/mobile/net/MobileRequestController.h"

#include "ormelin/mobile/MobileUtil.h"
#include "ormelin/mobile/net/GameUtil.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameServices.h"
#include "ormelin/ranking/RankingGlobal.h"

namespace ormelin {

namespace {

// Looked up anew for each request, so that an id stored after start-up is picked up without
// another init().
Value deviceId()
{
    return States::getData(States::USER_DEVICE_ID);
}

} // namespace

void MobileRequestController::init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id)
{
    RequestController::init(gatewayUrl, publicRoot, id);
    // Set last, so that whoever finds the flag on finds the base class set up too.
    available = true;
}

void MobileRequestController::redeemCode(const Value& code, DataCallback callback)
{
    callAMFRequest(MOBILE_REDEEM_CODE, {{"code", code}, {"device_id", deviceId()}}, std::move(callback));
}

void MobileRequestController::saveRating(std::string_view description, std::string_view email, DataCallback callback)
{
    // Maker, model and name become one text, with no space before the bracket: "Maker
    // Model(Name)".
    const DeviceDetails& device = MobileUtil::getDeviceDetails();
    const Record data{
        {"description", description},
        {"email", email},
        {"app_version", MobileUtil::getAppVersion()},
        {"device", fmt::format("{} {}({})", device.deviceManufacturer, device.deviceModel, device.deviceName)},
        {"os_version", device.deviceOS},
        {"device_id", deviceId()},
        {"platform", GameUtil::platform}};
    callAMFRequest(MOBILE_SAVE_RATING, {{"data", data}}, std::move(callback), {.showLoader = true});
}

void MobileRequestController::saveLastAction(int levelId, int index, std::string_view action)
{
    callAMFRequest(MOBILE_SAVE_LAST_ACTION,
                   {{"device_id", deviceId()}, {"level_id", levelId}, {"number", index}, {"action", action}});
}

void MobileRequestController::gameAnalyticsRequest(std::string_view service, Value data, std::string_view platformName,
                                                   DataCallback callback)
{
    // The platform is the caller's, not GameUtil::platform as in saveRating(), and it stands
    // beside the data, not inside it.
    callAMFRequest(service, {{"data", std::move(data)}, {"platform", platformName}}, std::move(callback));
}

void MobileRequestController::saveStarterPack()
{
    // Without the account's data nothing is sent, nor kept for later. The record holds just the
    // one field that changes.
    if (RankingGlobal::hasFacebookData) {
        callAMFRequest(GameServices::SAVE_DATA, {{"data", Record{{"user", Record{{"has_starter_pack", true}}}}}});
    }
}

} // namespace ormelin
