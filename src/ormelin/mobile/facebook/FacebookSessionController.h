#pragma once

#include "ormelin/Prelude.h"
#include "platform/services/SocialNetwork.h"

namespace ormelin {

class FacebookConnectChain;

// The session with the social network: log-in, permissions and dialogs. Each kind of operation has one callback at a
// time; a second one started before the first has answered takes its place.
class FacebookSessionController : public Singleton<FacebookSessionController> {
public:
    using Ids = std::vector<std::string>;

    // Whether it was granted, or sent; and if not, why.
    using Outcome = Callback<bool, const std::string&>;
    using RequestCallback = Callback<const SocialNetwork::RequestResult&>;

    static constexpr std::string_view PERMISSION_FRIENDS = "user_friends";

    // The type of start-up's connect, which only logs in and leaves the game server to its caller.
    static constexpr std::string_view CONNECT_INIT = "init";

    using Singleton::Singleton;

    // At start-up and at every activation.
    void init();

    // Logs in, and brings the account into the running game. The type and the level say where the player asked.
    void connectFacebook(Callback<bool> callback, std::string_view type = "level", int connectLevel = 1);

    bool isSignedIn() const;
    bool hasPermission(std::string_view permission) const;
    bool hasFriendsPermission() const { return hasPermission(PERMISSION_FRIENDS); }

    // The live token, or else the stored one. Empty when there is none.
    std::string getFacebookToken() const;
    std::string getSavedFacebookToken() const;

    // Tells the game server of the friend list. The callback gets its reply; none without the permission or the list.
    void updateFriends(Callback<const Value&> callback);

    // These do nothing while not signed in. A dialog that is cancelled or fails does not call back.
    void requestPermissions(const std::vector<std::string>& permissions, Outcome callback);
    void sendInvite(std::string_view message, const Ids& to, RequestCallback callback = {});
    void sendGift(std::string_view giftId, std::string_view message, const Ids& to = {}, std::string_view filter = "",
                  Callback<const Value&> callback = {});
    void share(const SocialNetwork::ShareDialog& post, Callback<> callback = {});

    // Asks friends for help at a gate.
    void unlockRequest(std::string_view unlockId, std::string_view message);

    bool canSendEmail() const;

    // The message is HTML.
    void sendRatingEmail(std::string_view message, Outcome callback);
    void showLikePage();

    // A log-in or permission dialog is open, for which the game may lose the foreground.
    bool facebookLoginFlow = false;

    // A connect that the player started waits for its log-in.
    bool connecting = false;

private:
    void onLoggedIn();
    void answerConnect(bool isConnected);
    void onPermissions(const SocialNetwork::Result& result);
    void onGiftSent(const std::string& giftId, const SocialNetwork::RequestResult& result,
                    Callback<const Value&> callback);

    Callback<bool> onConnected_;
    Outcome onPermissions_;
    std::string connectSource_;
    int connectLevel_ = 1;
    std::shared_ptr<FacebookConnectChain> chain_;
};

} // namespace ormelin
