#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace platform {

// The social network's client. Answers come in a later frame; the session survives a restart.
class SocialNetwork {
public:
    enum class Status { finished, cancelled, failed };

    struct Result {
        Status status = Status::finished;
        std::string error;
    };

    struct FriendList : Result {
        // In a stable order.
        std::vector<std::string> ids;
    };

    struct RequestDialog {
        std::string message;
        std::string filter; // empty, or "app_non_users"

        // User ids joined by ",". Without any, the dialog lets the player pick.
        std::string recipients;
    };

    struct RequestResult : Result {
        std::string request;
        std::vector<std::string> to; // never empty once finished
    };

    struct ShareDialog {
        std::string title;
        std::string message;
        std::string link;
        std::string picture;
    };

    struct Email {
        std::string recipient;
        std::string subject;
        std::string htmlBody;
    };

    struct PurchaseEvent {
        std::string currency;
        std::string contentId;
        std::string description;
        std::string itemCount;
        std::string contentType;
        double price = 0;
    };

    virtual ~SocialNetwork() = default;

    virtual bool isSupported() const = 0;

    // May be repeated without harm.
    virtual void initialize(const std::string& applicationId) = 0;

    virtual bool isSignedIn() const = 0;

    // Empty while not signed in.
    virtual std::string accessToken() const = 0;
    virtual bool hasPermission(std::string_view permission) const = 0;

    // Permissions are names joined by commas, with or without blanks. A refusal of further ones is a failure.
    virtual void logIn(const std::string& permissions, Callback<const Result&> callback) = 0;
    virtual void requestPermissions(const std::string& permissions, Callback<const Result&> callback) = 0;
    virtual void refreshPermissions() = 0;

    virtual void loadFriends(int limit, Callback<const FriendList&> callback) = 0;

    virtual void showRequestDialog(const RequestDialog& dialog, Callback<const RequestResult&> callback) = 0;
    virtual void showShareDialog(const ShareDialog& dialog, Callback<const Result&> callback) = 0;
    virtual void openPage(const std::string& pageId) = 0;

    // An e-mail that was sent, or saved to be sent, has finished.
    virtual bool canSendEmail() const = 0;
    virtual void composeEmail(const Email& email, Callback<const Result&> callback) = 0;

    virtual void logActivation() = 0;
    virtual void logPurchase(const PurchaseEvent& purchase) = 0;
};

} // namespace platform
