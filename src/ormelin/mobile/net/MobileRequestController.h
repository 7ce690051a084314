/*
 * Declares the mobile game's requests on top of the general request controller, which does the
 * sending. Saving the last action or the starter pack takes no callback, so their callers learn
 * nothing of the outcome.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/net/request/RequestController.h"

namespace ormelin {

// The client of the services that only the mobile game uses.
class MobileRequestController : public Singleton<MobileRequestController>, public RequestController {
public:
    // These go out as the service names of the requests, so they must match what the server
    // answers to.
    static constexpr std::string_view MOBILE_REDEEM_CODE = "mobile/redeem_code";
    static constexpr std::string_view MOBILE_SAVE_RATING = "mobile/save_rating";
    static constexpr std::string_view MOBILE_SAVE_LAST_ACTION = "mobile/save_last_action";

    using Singleton::Singleton;

    void init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id) override;

    void redeemCode(const Value& code, DataCallback callback);
    void saveRating(std::string_view description, std::string_view email, DataCallback callback);
    void saveLastAction(int levelId, int index, std::string_view action);
    void gameAnalyticsRequest(std::string_view service, Value data, std::string_view platformName,
                              DataCallback callback = {});

    // Only while logged in.
    void saveStarterPack();

    // Turned on by init(). It says that the addresses are set, not that the server can be reached.
    bool available = false;
};

} // namespace ormelin
