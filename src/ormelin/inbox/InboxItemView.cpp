/*
 * Draws one inbox entry as a card and, on a tap, answers it. The entry's type picks the texts and
 * the events: a request is returned to its sender, while a received life is acknowledged and,
 * where one is expected back, repaid. The row does not touch the model; it broadcasts
 * InboxEvent::REMOVE_ENTRY, on which InboxView removes the entry and moves the other rows up.
 */
#include "ormelin/inbox/InboxItemView.h"

#include "ormelin/data/Gift.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/inbox/InboxEvent.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr Rect PICTURE{6, 6, 36, 36};
constexpr double FADE_SECONDS = 0.4;

} // namespace

InboxItemView::InboxItemView(InboxEntryModel entry, const SpritePtr& list, double y)
    : FriendCard("mcInboxItem"), entry_(std::move(entry))
{
    const std::string description =
        LanguageData::localize(isRequest() ? LanguageKey::NEED_HEART : LanguageKey::FRIEND_SENT_LIFE);
    content->text("$title")->setText(
        LanguageData::localize(isRequest() ? LanguageKey::HELP_FRIENDS : LanguageKey::HEART_RECEIVED));
    // The field reads HTML, so the name is escaped; a "<" in it would otherwise be taken for
    // markup.
    content->text("$description")
        ->setHtmlText(text::replaceFirst(description, "[friendName]", text::escapeHtml(senderName())));
    content->clip("$buy")->text("$text")->setText(
        LanguageData::localize(isRequest() ? LanguageKey::HELP : LanguageKey::ACCEPT));
    loadPicture(FacebookUtil::getPicURL(entry_.userFacebookID), content->clip("$pic"), PICTURE);

    createGpu(list, {0, y});
    onTap("$buy", "answer_" + entry_.userFacebookID, {this, &InboxItemView::executeSend});
}

// At start-up the gifts can arrive before the friends.
std::string InboxItemView::senderName() const
{
    const auto& friends = FriendsController::getInstance().model;
    return entry_.friendName.empty() && friends ? friends->getNameByFacebookID(entry_.userFacebookID)
                                                : entry_.friendName;
}

void InboxItemView::executeSend()
{
    if (isLeaving_) {
        return;
    }
    // Must come before the events: on REMOVE_ENTRY the window restacks its rows and passes over
    // those that are leaving.
    leave();
    AnalyticsController::getInstance().trackEvent("inbox", "click", "accept_one");
    GameAnalyticsController::getInstance().trackDesignEvent("InboxWindow:AcceptOne");

    const std::string& sender = entry_.userFacebookID;
    if (isRequest()) {
        EventBroadcaster::broadcastEvent(
            GiftEvent(GiftEvent::RETURN_REQUEST, Gift::HEART_REQUEST, sender, entry_.requestID));
    }
    EventBroadcaster::broadcastEvent(InboxEvent(InboxEvent::REMOVE_ENTRY, entry_.entryType, sender, entry_.requestID));
    if (!isRequest()) {
        // The life sent back goes out as HEART_NO_RETURN, which InboxEntryType::ofGift() sorts as
        // a gift that expects nothing. Without that, two friends would owe each other lives for
        // ever.
        const bool expectsOneBack = entry_.entryType == InboxEntryType::INBOX_ENTRY_GIFT_RECEIVED;
        EventBroadcaster::broadcastEvent(GiftEvent(GiftEvent::SEND_GIFT,
                                                   expectsOneBack ? Gift::HEART_NO_RETURN : GiftEvent::NO_GIFT, sender,
                                                   entry_.requestID, entry_.friendName));
    }
    EventBroadcaster::broadcastEvent(
        GiftEvent(GiftEvent::REMOVE_GIFT_ENTRY, entry_.entryType, sender, entry_.requestID));
}

void InboxItemView::leave()
{
    isLeaving_ = true;
    // Touch ends at once, but the graphics must last until the fade is over, so they are destroyed
    // in its completion callback.
    gpuObject->container->setTouchable(false);
    Tween::to(this, gpuObject->container, FADE_SECONDS)
        .alpha(0)
        .ease(ease::quintOut)
        .onComplete({this, [this] { DestroyUtil::destroy(gpuObject); }});
}

void InboxItemView::moveTo(double y)
{
    // The delay lets the answered row fade first: the others set off after 0.2 seconds, halfway
    // through its fade of 0.4, and arrive at 0.6.
    Tween::to(this, gpuObject->container, MOVE_SECONDS).y(y).delay(MOVE_DELAY).ease(ease::quintIn);
}

} // namespace ormelin
