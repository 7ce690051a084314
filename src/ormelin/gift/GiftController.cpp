/*
 * Listens for gift events and passes them on: gifts and requests go out through Facebook, stories
 * through ShareController, and the removal of an entry to the game server. The handlers are thin
 * and lead to the public methods, which can also be called directly. Every heart sent to named
 * friends ends in sendHeartGiftToList(), so they share one message.
 */
#include "ormelin/gift/GiftController.h"

#include "ormelin/data/Gift.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/inbox/InboxEntryModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/facebook/FacebookRequestController.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/share/ShareController.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr int STORY_PICTURE_SIZE = 512;

} // namespace

void GiftController::init()
{
    // No gift event has any effect here until these listeners are added.
    EventBroadcaster::addEventListener(GiftEvent::REQUEST, {this, &GiftController::onRequest});
    EventBroadcaster::addEventListener(GiftEvent::RETURN_REQUEST, {this, &GiftController::onReturnRequest});
    EventBroadcaster::addEventListener(GiftEvent::SEND_GIFT, {this, &GiftController::onAcceptLife});
    EventBroadcaster::addEventListener(GiftEvent::SEND_GIFT_LIST, {this, &GiftController::onSendToList});
    EventBroadcaster::addEventListener(GiftEvent::REMOVE_GIFT_ENTRY, {this, &GiftController::onRemoveEntry});
}

void GiftController::requestHeartGift()
{
    FacebookRequestController::getInstance().sendGiftToAll(
        Gift::HEART_REQUEST, LanguageData::localize(LanguageKey::HELP_ME_WITH_HEART_PLEASE));
}

void GiftController::sendHeartGift(const std::string& facebookId, std::string_view name, std::string_view giftId)
{
    // The story is shared before the gift is sent, and does not wait for its outcome.
    ShareController::getInstance().autoShareHeartGiven(name);
    sendHeartGiftToList({facebookId}, giftId);
}

void GiftController::sendHeartNoReturnGift(const std::string& facebookId, std::string_view name,
                                           std::string_view giftId)
{
    ShareController::getInstance().autoShareHeartGiven(name);
    // Only the sending depends on the id; the story above is shared for NO_GIFT too. Any other id
    // is sent on as it is.
    if (giftId != GiftEvent::NO_GIFT) {
        sendHeartGiftToList({facebookId}, giftId);
    }
}

void GiftController::sendHeartGiftToList(const std::vector<std::string>& facebookIds, std::string_view giftId)
{
    FacebookRequestController::getInstance().sendGift(giftId, facebookIds,
                                                      LanguageData::localize(LanguageKey::I_SENT_YOU_HEART));
}

void GiftController::getReceivedList()
{
    // The profile is looked up when the reply arrives, not when the request leaves.
    GameRequestController::getInstance().getReceivedGifts(
        {this, [](const Value& reply) { UserDataController::profile().deserializeGiftsReceived(reply); }});
}

void GiftController::onRequest(const GiftEvent& event)
{
    // Both kinds of request ask for the same thing, a heart from all friends; other types are
    // ignored.
    if (event.giftType == Gift::HEART_REQUEST || event.giftType == Gift::ENERGY_REQUEST) {
        requestHeartGift();
    }
}

// The answer to a request travels under the request's own id.
void GiftController::onReturnRequest(const GiftEvent& event)
{
    if (event.giftType == Gift::HEART_REQUEST) {
        sendHeartGift(event.facebookIdTo, event.friendName, Gift::HEART_REQUEST);
    }
}

void GiftController::onAcceptLife(const GiftEvent& event)
{
    sendHeartNoReturnGift(event.facebookIdTo, event.friendName, event.giftType);
    // The player gains one life whether or not a gift goes back, so NO_GIFT must not end the
    // handler early.
    UserDataController::getInstance().changeHeartsAmount(1, true);
}

void GiftController::onSendToList(const GiftEvent& event)
{
    // A list of friends gets the gift without a story, unlike the handlers for a single friend.
    sendHeartGiftToList(event.facebookIdsList, event.giftType);
}

void GiftController::onRemoveEntry(const GiftEvent& event)
{
    // Here the type is that of an inbox entry, not a gift id. Only help with unlocking a level is
    // worth a story, with the friend's picture in it.
    if (event.giftType == InboxEntryType::INBOX_LEVEL_UNLOCK_REQUEST) {
        ShareController::getInstance().autoShareHelpGiven(
            event.friendName,
            FacebookUtil::getPicURLWithSize(event.facebookIdTo, STORY_PICTURE_SIZE, STORY_PICTURE_SIZE));
    }
    // The server is told about every removed entry, whatever its type, by the id of the gift.
    GameRequestController::getInstance().receiveGift(event.giftID);
}

} // namespace ormelin
