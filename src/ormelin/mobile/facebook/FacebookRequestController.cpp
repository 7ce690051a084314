/*
 * Forwards the screens' requests to FacebookSessionController, keeping no state; it only builds
 * the invite's text and holds back permission requests while hasFacebookData is false.
 */
#include "ormelin/mobile/facebook/FacebookRequestController.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/ranking/RankingGlobal.h"

namespace ormelin {

// The name is joined to the localized text without a separator, so that text must bring its own
// leading space.
void FacebookRequestController::sendInvite(std::string_view myName, const Ids& facebookIds,
                                           FacebookSessionController::RequestCallback callback)
{
    const std::string message = std::string(myName) + LanguageData::localize(LanguageKey::FRIEND_SENT_A_REQUEST);
    FacebookSessionController::getInstance().sendInvite(message, facebookIds, std::move(callback));
}

void FacebookRequestController::sendGift(std::string_view giftId, const Ids& facebookIds, std::string_view title)
{
    FacebookSessionController::getInstance().sendGift(giftId, title, facebookIds);
}

void FacebookRequestController::share(const SocialNetwork::ShareDialog& post)
{
    FacebookSessionController::getInstance().share(post);
}

// The callback is dropped along with a request that is held back, so a caller must not wait for
// it.
void FacebookRequestController::requestPermissions(const std::vector<std::string>& permissions,
                                                   FacebookSessionController::Outcome callback)
{
    if (RankingGlobal::hasFacebookData) {
        FacebookSessionController::getInstance().requestPermissions(permissions, std::move(callback));
    }
}

} // namespace ormelin
