#pragma once

#include "platform/services/SocialNetwork.h"
#include "platform/services/sandbox/Sandbox.h"
#include "platform/services/sandbox/SocialDirectory.h"

namespace platform {

// Stands in for the social network, with the sample people of the stand-in server. It asks the player what the real
// one would, and only records posts, e-mails and app events.
class SocialSandbox : public Sandbox, public SocialNetwork {
public:
    SocialSandbox();

    bool isSupported() const override { return !state("unsupported").toBool(); }

    // A session whose token has been revoked ends a moment later.
    void initialize(const std::string& applicationId) override;

    bool isSignedIn() const override { return !token().empty(); }
    std::string accessToken() const override { return token(); }
    bool hasPermission(std::string_view permission) const override;

    void logIn(const std::string& permissions, Callback<const Result&> callback) override;
    void requestPermissions(const std::string& permissions, Callback<const Result&> callback) override;
    void refreshPermissions() override { record("refreshPermissions"); }
    void loadFriends(int limit, Callback<const FriendList&> callback) override;

    void showRequestDialog(const RequestDialog& dialog, Callback<const RequestResult&> callback) override;
    void showShareDialog(const ShareDialog& dialog, Callback<const Result&> callback) override;
    void openPage(const std::string& pageId) override { record("openPage", {{"id", pageId}}); }

    bool canSendEmail() const override { return isSupported(); }
    void composeEmail(const Email& email, Callback<const Result&> callback) override;

    void logActivation() override { record("logActivation"); }
    void logPurchase(const PurchaseEvent& purchase) override;

private:
    using User = SocialDirectory::User;

    void askConsent(const User& user, const std::string& permissions, const Callback<const Result&>& callback);
    void signIn(const User& user, const std::string& permissions, bool grantsFriends);
    void signOut();
    void offerRequest(const RequestDialog& dialog, const SocialDirectory& directory, const User& self,
                      const Callback<const RequestResult&>& callback);
    void confirm(std::string title, std::string message, std::string_view action,
                 const Callback<const Result&>& callback);

    // Calls back with the directory and the signed-in user, or else `onFailure`.
    void lookUpSelf(Callback<const SocialDirectory&, const User&> callback, Callback<> onFailure);

    // Read when first asked for, not as the device starts before the window's first picture: from the desktop's
    // keyring, it may take a while.
    const std::string& token() const;

    mutable std::optional<std::string> token_;
};

} // namespace platform
