/*
 * Builds the inbox from the gifts in the player's profile and holds its one window. Both steps may
 * be asked for too early, so mountInbox() and show() call themselves again every tenth of a second
 * until what they need is there. The model outlives the window: hide() drops only the view, and
 * the next show() uses the same model with the entries that remain.
 */
#include "ormelin/inbox/InboxController.h"

#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/gift/FriendGiftsModel.h"
#include "ormelin/inbox/InboxEvent.h"
#include "ormelin/inbox/InboxModel.h"
#include "ormelin/inbox/InboxView.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/net/GameUtil.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr double RETRY_SECONDS = 0.1;

} // namespace

void InboxController::mountInbox()
{
    const auto& profile = UserDataController::getInstance().model;
    if (!profile) {
        delayedCall(RETRY_SECONDS, {this, &InboxController::mountInbox});
        return;
    }
    // Each mount starts from an empty model, so gifts are not entered twice. A window that is
    // already open keeps the model it was given.
    model = std::make_shared<InboxModel>();
    if (profile->giftsModel) {
        for (const FriendGiftModel& gift : profile->giftsModel->vGifts) {
            model->addEntry(
                {gift.type, InboxEntryType::ofGift(gift.type), gift.friendName, gift.facebookID, gift.requestID});
        }
    }
}

void InboxController::loadAndShowInbox(bool /*usingButton*/)
{
    GameUtil::inboxOpen = true;
    AnalyticsController::getInstance().trackPageview("inbox/");
    isLoading = true;
    show();
}

void InboxController::show()
{
    // The window waits for three things: a mounted model, the map as the current screen, and no
    // level detail open.
    if (!model || ScreenManager::getInstance().getCurrentScreenId() != Screen::MAP ||
        LevelController::getInstance().detail) {
        delayedCall(RETRY_SECONDS, {this, &InboxController::show});
        return;
    }
    isLoading = false;
    if (view) {
        return;
    }
    view = InboxView::create(model);
    if (const auto& topBar = UserInterfaceController::getInstance().view) {
        topBar->setIndex();
    }
    GameAnalyticsController::getInstance().trackDesignEvent("InboxWindow:Show");
}

void InboxController::hide()
{
    if (view) {
        std::exchange(view, nullptr)->hide();
    }
    GameUtil::inboxOpen = false;
    // Sent even when no window was open, so a listener must not take it as proof that one was.
    EventBroadcaster::broadcastEvent(InboxEvent(InboxEvent::INBOX_CLOSED));
}

bool InboxController::hasToShowInbox() const
{
    // Gifts alone do not open the inbox by itself; it takes at least one request for help at a
    // gate.
    return FacebookSessionController::getInstance().hasFriendsPermission() && model && model->hasUnreadUnlocks();
}

bool InboxController::hasEntries()
{
    if (!model) {
        mountInbox();
    }
    // Still false right after mounting if the profile is not there yet.
    return model && model->hasEntries();
}

int InboxController::getTotalEntries() const
{
    return model ? static_cast<int>(model->vEntries.size()) : 0;
}

} // namespace ormelin
