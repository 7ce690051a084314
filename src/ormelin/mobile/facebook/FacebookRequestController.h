#pragma once

#include "ormelin/mobile/facebook/FacebookSessionController.h"

namespace ormelin {

// The door through which the screens ask for the social network's dialogs.
class FacebookRequestController : public Singleton<FacebookRequestController> {
public:
    using Ids = FacebookSessionController::Ids;

    using Singleton::Singleton;

    // Without ids the dialog lets the player pick.
    void sendInvite(std::string_view myName, const Ids& facebookIds = {},
                    FacebookSessionController::RequestCallback callback = {});
    void sendGift(std::string_view giftId, const Ids& facebookIds, std::string_view title);
    void sendGiftToAll(std::string_view giftId, std::string_view title) { sendGift(giftId, {}, title); }
    void share(const SocialNetwork::ShareDialog& post);

    // Does nothing for a guest.
    void requestPermissions(const std::vector<std::string>& permissions, FacebookSessionController::Outcome callback);
};

} // namespace ormelin
