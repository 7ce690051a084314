/*
 * Carries log-ins, permission requests and dialogs to the device's social network and reports
 * their results to the game server. A connect logs in if needed, stores the token and, when the
 * player asked for it, hands over to a FacebookConnectChain; the outcome returns through
 * answerConnect. One connect callback and one permission callback are held at a time, and a later
 * request replaces the earlier one. Invites, gifts, shares and unlock requests have an effect only
 * when their dialog reports `finished`.
 */
#include "ormelin/mobile/facebook/FacebookSessionController.h"

#include "ormelin/data/Gift.h"
#include "ormelin/friend/FriendNoticeView.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/MobileUtil.h"
#include "ormelin/mobile/facebook/FacebookConnectChain.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/net/ConnectionErrorView.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "platform/services/Services.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/SecretStore.h"

namespace ormelin {

namespace {

using Status = SocialNetwork::Status;

constexpr const char* LOGIN_PERMISSIONS = "public_profile, email, user_friends";
constexpr const char* FILTER_NON_PLAYERS = "app_non_users";
constexpr int FRIEND_LIMIT = 5000;
constexpr int EMAIL_BLANK_LINES = 9;

// Null on a device that lacks it.
SocialNetwork* network()
{
    // The service can exist and still be unsupported, so both cases become null and callers need a
    // single test.
    SocialNetwork* social = deviceServices().social;
    return social && social->isSupported() ? social : nullptr;
}

GameRequestController& server()
{
    return GameRequestController::getInstance();
}

void track(std::string_view event)
{
    GameAnalyticsController::getInstance().trackDesignEvent(event);
}

// Gift ids outside these three are taken to carry a level, which onGiftSent reads from them.
bool isLifeGift(std::string_view giftId)
{
    return giftId == Gift::HEART || giftId == Gift::HEART_REQUEST || giftId == Gift::HEART_NO_RETURN;
}

std::string feedbackBody(std::string_view message)
{
    using text::escapeHtml;
    std::string body(message);
    for (int line = 0; line < EMAIL_BLANK_LINES; ++line) {
        body += "<br/>";
    }
    // The device's names are put into HTML, so they are escaped: a model name with an ampersand or
    // an angle bracket would otherwise be read as markup.
    const DeviceDetails& device = MobileUtil::getDeviceDetails();
    return fmt::format("{} ----- <br/>App Version: {}<br/>Device: {} {}({})<br>OS Version: {}", body,
                       MobileUtil::getAppVersion(), escapeHtml(device.deviceManufacturer),
                       escapeHtml(device.deviceModel), escapeHtml(device.deviceName), escapeHtml(device.deviceOS));
}

} // namespace

void FacebookSessionController::init()
{
    if (network()) {
        network()->initialize(BuildSettings::current().socialAppId);
    }
}

// The two early failures answer their own caller directly and leave the fields untouched, so a
// connect already under way keeps its callback. Past them, the answer comes through onConnected_,
// possibly much later.
void FacebookSessionController::connectFacebook(Callback<bool> callback, std::string_view type, int connectLevel)
{
    if (!network()) {
        callback(false);
        return;
    }
    if (!DeviceNetController::hasInternet()) {
        ConnectionErrorView::create();
        callback(false);
        return;
    }
    // True for sources such as "level" or "unlock". With CONNECT_INIT the token is stored and the
    // caller answered, but no chain is started.
    connecting = type != CONNECT_INIT;
    onConnected_ = std::move(callback);
    connectSource_ = type;
    connectLevel_ = connectLevel;
    init();

    if (!isSignedIn()) {
        facebookLoginFlow = true;
        network()->logIn(LOGIN_PERMISSIONS, {this, [this](const SocialNetwork::Result& result) {
                                                 facebookLoginFlow = false;
                                                 if (result.status == Status::finished) {
                                                     onLoggedIn();
                                                 } else {
                                                     answerConnect(false);
                                                 }
                                             }});
    } else if (connecting && RankingGlobal::hasFacebookData) {
        // The player is signed in and linked already, so neither the gold note nor a chain is
        // needed.
        answerConnect(true);
    } else {
        onLoggedIn();
    }
}

void FacebookSessionController::onLoggedIn()
{
    // keepGuestGold can write a new note under a new id, so it is skipped while a chain is
    // running. It is also skipped for a linked player, whose stored coins may be the account's
    // rather than a guest's.
    if (connecting && !chain_ && !RankingGlobal::hasFacebookData) {
        FacebookConnectChain::keepGuestGold();
    }
    SecretStore::set(States::USER_DATA_ACCESS_TOKEN, network()->accessToken());
    // Tests the flag and clears it in one step. A log-in that was not for a player's connect ends
    // here, with the token stored.
    if (!std::exchange(connecting, false)) {
        answerConnect(true);
    } else if (!chain_) {
        // A chain that is under way answers the latest caller.
        chain_ = std::make_shared<FacebookConnectChain>(connectSource_, connectLevel_,
                                                        Callback<bool>{this, [this](bool isConnected) {
                                                                           // Cleared before the answer goes out, so a caller
                                                                           // that connects again from its callback gets a new
                                                                           // chain.
                                                                           chain_.reset();
                                                                           answerConnect(isConnected);
                                                                       }});
        chain_->start();
    }
}

// The field is emptied before the callback runs. A callback that starts another connect stores its
// successor there, and clearing the field afterwards would wipe that out.
void FacebookSessionController::answerConnect(bool isConnected)
{
    connecting = false;
    std::exchange(onConnected_, {})(isConnected);
}

bool FacebookSessionController::isSignedIn() const
{
    return network() && network()->isSignedIn();
}

bool FacebookSessionController::hasPermission(std::string_view permission) const
{
    return isSignedIn() && network()->hasPermission(permission);
}

// Prefers the live token; when nobody is signed in it falls back to the one stored at the last
// log-in.
std::string FacebookSessionController::getFacebookToken() const
{
    return isSignedIn() ? network()->accessToken() : getSavedFacebookToken();
}

std::string FacebookSessionController::getSavedFacebookToken() const
{
    return SecretStore::get(States::USER_DATA_ACCESS_TOKEN).value_or("");
}

// The callback gets an empty value when the permission is missing or the friends fail to load,
// which FacebookConnectChain takes as a sign to skip the unlock requests and gifts.
void FacebookSessionController::updateFriends(Callback<const Value&> callback)
{
    if (!hasFriendsPermission()) {
        callback({});
        return;
    }
    network()->loadFriends(FRIEND_LIMIT,
                           {this, [callback = std::move(callback)](const SocialNetwork::FriendList& friends) {
                                if (friends.status == Status::finished) {
                                    // The server receives a digest, not the ids: 12 and 34 are
                                    // hashed as "1234". The same friends in another order give
                                    // another digest.
                                    server().updateFriends(text::md5(text::join(friends.ids, "")), callback);
                                } else {
                                    callback({});
                                }
                            }});
}

// Does nothing when nobody is signed in, and the callback is then never called, so callers that
// wait for it check isSignedIn first.
void FacebookSessionController::requestPermissions(const std::vector<std::string>& permissions, Outcome callback)
{
    if (isSignedIn()) {
        facebookLoginFlow = true;
        onPermissions_ = std::move(callback);
        network()->requestPermissions(text::join(permissions, ","), {this, &FacebookSessionController::onPermissions});
    }
}

void FacebookSessionController::onPermissions(const SocialNetwork::Result& result)
{
    facebookLoginFlow = false;
    const bool isGranted = result.status == Status::finished;
    if (isGranted) {
        // The callback may go straight on to updateFriends, which tests the friends permission, so
        // the refresh is requested before it runs. The token is sent to the server again after a
        // grant.
        network()->refreshPermissions();
        server().saveToken(getFacebookToken());
    }
    std::exchange(onPermissions_, {})(isGranted, result.error);
}

// The callback hears of a finished dialog only, not of a cancelled or failed one, nor of a missing
// sign-in. Ids 11 and 22 go to the dialog as "11,22".
void FacebookSessionController::sendInvite(std::string_view message, const Ids& to, RequestCallback callback)
{
    if (!isSignedIn()) {
        return;
    }
    network()->showRequestDialog({std::string(message), FILTER_NON_PLAYERS, text::join(to, ",")},
                                 {this, [callback = std::move(callback)](const SocialNetwork::RequestResult& result) {
                                      if (result.status == Status::finished) {
                                          callback(result);
                                          track("Facebook:SendInvite");
                                      }
                                  }});
}

// The callback receives the server's reply to the gift, not the dialog's result, and is not called
// if the dialog does not finish. The id is copied because the dialog may answer after the caller's
// view has expired.
void FacebookSessionController::sendGift(std::string_view giftId, std::string_view message, const Ids& to,
                                         std::string_view filter, Callback<const Value&> callback)
{
    if (!isSignedIn()) {
        return;
    }
    network()->showRequestDialog({std::string(message), std::string(filter), text::join(to, ",")},
                                 {this, [this, id = std::string(giftId),
                                         callback = std::move(callback)](const SocialNetwork::RequestResult& result) {
                                      if (result.status == Status::finished) {
                                          onGiftSent(id, result, callback);
                                      }
                                  }});
}

void FacebookSessionController::onGiftSent(const std::string& giftId, const SocialNetwork::RequestResult& result,
                                           Callback<const Value&> callback)
{
    server().sendGift({{"gift_id", giftId},
                       {"facebook_id", List(result.to.begin(), result.to.end())},
                       {"request_id", result.request}},
                      std::move(callback));
    // A request for help at level 12 is tracked as Facebook:AskForHelp:Level_12. The confirmation
    // does not wait for the server's reply.
    if (!isLifeGift(giftId)) {
        track("Facebook:AskForHelp:Level_" + Gift::getLevelFromGiftId(giftId));
        FriendNoticeView::showConfirmation();
    }
    track("Facebook:SendLive");
}

// As with invites, the callback runs only after a finished dialog.
void FacebookSessionController::share(const SocialNetwork::ShareDialog& post, Callback<> callback)
{
    if (!isSignedIn()) {
        return;
    }
    network()->showShareDialog(post, {this, [callback = std::move(callback)](const SocialNetwork::Result& result) {
                                          if (result.status == Status::finished) {
                                              callback();
                                          }
                                      }});
}

void FacebookSessionController::unlockRequest(std::string_view unlockId, std::string_view message)
{
    if (!network()) {
        return;
    }
    network()->showRequestDialog({.message = std::string(message)},
                                 {this, [id = std::string(unlockId)](const SocialNetwork::RequestResult& result) {
                                      if (result.status != Status::finished) {
                                          return;
                                      }
                                      // A dialog can finish with no recipient. The player then
                                      // sees an error and nothing goes to the server, whereas a
                                      // cancelled dialog ends silently above.
                                      if (result.to.empty()) {
                                          FriendNoticeView::showError();
                                      } else {
                                          server().sendUnlockRequest(result.request, id, result.to);
                                          FriendNoticeView::showConfirmation();
                                      }
                                  }});
}

// Asks the service directly instead of through network(), so mail can work on a device where the
// social network itself is unsupported.
bool FacebookSessionController::canSendEmail() const
{
    return deviceServices().social && deviceServices().social->canSendEmail();
}

// Unlike the dialogs above, this answers on failure too: "unavailable" when mail cannot be sent,
// "Cancelled" when the player backs out, otherwise the service's own error text.
void FacebookSessionController::sendRatingEmail(std::string_view message, Outcome callback)
{
    if (!canSendEmail()) {
        callback(false, "unavailable");
        return;
    }
    const SocialNetwork::Email email{BuildSettings::current().feedbackEmail,
                                     LanguageData::localize(LanguageKey::MY_COMMENTS_ABOUT_ORM), feedbackBody(message)};
    deviceServices().social->composeEmail(
        email, {this, [callback = std::move(callback)](const SocialNetwork::Result& result) {
                    callback(result.status == Status::finished,
                             result.status == Status::cancelled ? "Cancelled" : result.error);
                }});
}

// Spanish and Portuguese have pages of their own; another language, such as "fr", opens the
// general one.
void FacebookSessionController::showLikePage()
{
    const BuildSettings& settings = BuildSettings::current();
    const std::string& language = LanguageData::LANGUAGE;
    if (network()) {
        network()->openPage(language == "es"   ? settings.socialPageIdSpanish
                            : language == "pt" ? settings.socialPageIdPortuguese
                                               : settings.socialPageId);
    }
}

} // namespace ormelin
