#pragma once

#include "ormelin/Prelude.h"
#include "platform/services/SocialNetwork.h"

namespace ormelin {

struct InviteModel;
class InviteView;

// Offers to invite friends or to send them lives, and pays a gold bar for every invite.
class InviteController : public Singleton<InviteController> {
public:
    using Singleton::Singleton;

    void init();

    // Builds the model that the next window shows, and tells whether it lists anybody.
    bool hasFriendsToShow();
    void mountInvite();

    // Without `forceShow` the window opens once a run at most; never during a level. The modes are for the next build.
    void loadAndShowInvite(bool forceShow = false, bool invites = false, bool sendsEnergy = false);
    void createAndShow();
    void hide();

    // The mode of the next build; with neither, chance decides.
    bool forceInvite = false;
    bool forceSendEnergy = false;

    // The window was forced open, and the word of the day may follow it.
    bool forcedInvite = false;

    std::shared_ptr<InviteModel> model;

private:
    void onInviteRequestComplete(const SocialNetwork::RequestResult& result);
    void reloadFriends();
    void onFriendsReloaded(const Value& counts);

    std::shared_ptr<InviteView> view_;
    bool showedInvite_ = false;
    bool isReloading_ = false;
    int reloads_ = 0;
};

} // namespace ormelin
