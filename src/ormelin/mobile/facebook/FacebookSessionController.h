#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The session with the social network.
class FacebookSessionController : public Singleton<FacebookSessionController> {
public:
    using Singleton::Singleton;

    static constexpr std::string_view PERMISSION_FRIENDS = "user_friends";

    void init() {}
    void connectFacebook(Callback<bool> /*callback*/, std::string_view /*connectType*/, int /*level*/ = 1) {}
    bool hasPermission(std::string_view /*permission*/) const { return false; }

    // Empty when there is none.
    std::string getFacebookToken() const { return getSavedFacebookToken(); }
    std::string getSavedFacebookToken() const { return ""; }

    bool canSendEmail() const { return false; }
    void sendRatingEmail(std::string_view /*message*/, Callback<> /*callback*/) {}

    bool facebookLoginFlow = false;
    bool connecting = false;
};

} // namespace ormelin
