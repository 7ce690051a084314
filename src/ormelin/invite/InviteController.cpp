/*
 * Chooses which friends to offer and shows them in a window, either to invite them or to send them
 * lives. mountInvite() picks the list, steered by the force flags, and createAndShow() opens the
 * window on it, starting a reload of friends when the list is empty. An invitation that has been
 * sent is answered with a gold reward. Closing the window may bring up the word of the day. The
 * model stays after closing, and a new one comes only with the next mount.
 */
#include "ormelin/invite/InviteController.h"

#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/word/day/WordDayController.h"
#include "ormelin/heart/HeartGlobal.h"
#include "ormelin/invite/InviteEvent.h"
#include "ormelin/invite/InviteModel.h"
#include "ormelin/invite/InviteView.h"
#include "ormelin/mobile/facebook/FacebookRequestController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/RewardEvent.h"
#include "ormelin/reward/RewardType.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

constexpr int LIST_LENGTH = 50;
constexpr double SEND_LIVES_CHANCE = 0.5;
constexpr double UNLOCK_DELAY = 2;
constexpr double WORD_WINDOW_DELAY = 0.4;

// In one run.
constexpr int MAX_RELOADS = 4;

} // namespace

void InviteController::init()
{
    EventBroadcaster::addEventListener(InviteEvent::SEND_INVITE_LIST,
                                       {this, [this](const InviteEvent& event) {
                                            FacebookRequestController::getInstance().sendInvite(
                                                UserDataController::profile().name, event.facebookIdsList,
                                                {this, &InviteController::onInviteRequestComplete});
                                        }});
}

bool InviteController::hasFriendsToShow()
{
    if (!FriendsController::getInstance().hasRealFriends()) {
        return false;
    }
    // Mounts afresh on each call, so the answer fits the flags as they stand now, and the list
    // found here is the one shown next.
    mountInvite();
    return model && !model->vEntries.empty();
}

void InviteController::mountInvite()
{
    const auto& friends = FriendsController::getInstance().model;
    // Leaves an earlier model in place, so callers check the model for null and not whether this
    // call succeeded.
    if (!RankingGlobal::hasFacebookData || !friends) {
        return;
    }
    model = std::make_shared<InviteModel>();
    // forceInvite outranks forceSendEnergy. With neither set, about half of the mounts offer to
    // send lives and the others to invite.
    if (!forceInvite && (forceSendEnergy || Random::shared().real() < SEND_LIVES_CHANCE)) {
        log::debug("[InviteController] Mounting send lives");
        *model = {.vEntries = friends->getInactiveFriends(0, LIST_LENGTH, true), .isInvite = false};
        return;
    }
    log::debug("[InviteController] Mounting invite");
    model->vEntries = friends->getNonPlayingFriends(LIST_LENGTH);
    if (model->vEntries.empty()) {
        forceInvite = false;
        delayedCall(UNLOCK_DELAY, {this, [] { EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::UNLOCK)); }});
    }
}

void InviteController::loadAndShowInvite(bool forceShow, bool invites, bool sendsEnergy)
{
    // Taken over even when the call returns below, so they also steer a later mount.
    forceInvite = forcedInvite = invites;
    forceSendEnergy = sendsEnergy;
    // Without forceShow the window opens once in the controller's life; a level on screen or an
    // open window stops even a forced call.
    if ((showedInvite_ && !forceShow) || view_ || ScreenManager::getInstance().getCurrentScreenId() == Screen::GAME) {
        return;
    }
    showedInvite_ = true;
    createAndShow();
}

void InviteController::createAndShow()
{
    if (!model) {
        forceInvite = forcedInvite = true;
        forceSendEnergy = false;
        mountInvite();
    }
    if (!model) {
        return;
    }
    if (model->vEntries.empty()) {
        reloadFriends();
    }
    if (!view_) {
        view_ = InviteView::create(model);
    }
}

void InviteController::hide()
{
    if (!view_) {
        return;
    }
    std::exchange(view_, nullptr)->hide();
    WordDayController& wordOfTheDay = WordDayController::getInstance();
    // The order of the tests matters: while the player is out of lives forcedInvite is not
    // cleared, so the word of the day can still follow a later closing.
    if (!HeartGlobal::isRunOutOfLives && std::exchange(forcedInvite, false) && !wordOfTheDay.isCreated) {
        delayedCall(WORD_WINDOW_DELAY, {&wordOfTheDay, &WordDayController::createView});
    }
}

void InviteController::onInviteRequestComplete(const SocialNetwork::RequestResult& result)
{
    // The reward counts the friends the request went to: three recipients give 3.
    EventBroadcaster::broadcastEvent(
        RewardEvent(RewardEvent::CREATE, RewardType::GOLD, static_cast<int>(result.to.size())));
}

void InviteController::reloadFriends()
{
    // Raised once for a whole run of retries, and lowered once in onFriendsReloaded() when they
    // end.
    if (!std::exchange(isReloading_, true)) {
        DataLoaderEvent::raise();
    }
    FriendsController::getInstance().loadNonPlayingFriendsData(
        {this, [this] {
             GameRequestController::getInstance().getFriendsCount({this, &InviteController::onFriendsReloaded});
         }});
}

void InviteController::onFriendsReloaded(const Value& counts)
{
    FriendsController::getInstance().model->readCounts(counts);
    if (reloads_ < MAX_RELOADS && model->vEntries.empty()) {
        ++reloads_;
        // Goes round again through createAndShow(), which calls reloadFriends() as long as the
        // list is empty. An open window is kept, and reloads_ is not reset, so the limit holds for
        // all runs together.
        createAndShow();
    } else if (std::exchange(isReloading_, false)) {
        DataLoaderEvent::lower();
    }
}

} // namespace ormelin
