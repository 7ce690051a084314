/*
 * Holds the unanswered entries and can answer a whole batch at once. acceptAll() takes entries
 * from the front, announces each removal, reports the batch to the server and, in the callback,
 * sends one gift event per group of friends.
 */
#include "ormelin/inbox/InboxModel.h"

#include "ormelin/data/Gift.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/inbox/InboxEvent.h"
#include "ormelin/net/GameRequestController.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <algorithm>

namespace ormelin {

namespace {

using Ids = std::vector<std::string>;

void addOnce(Ids& ids, const std::string& id)
{
    // A friend who sent three gifts is still listed once.
    if (std::ranges::count(ids, id) == 0) {
        ids.push_back(id);
    }
}

void sendToList(std::string_view giftId, const Ids& friends)
{
    // With nobody in the list no event goes out, and so no empty dialog is asked for.
    if (!friends.empty()) {
        GiftEvent event(GiftEvent::SEND_GIFT_LIST, giftId);
        event.facebookIdsList = friends;
        EventBroadcaster::broadcastEvent(event);
    }
}

} // namespace

void InboxModel::removeEntryByRequestID(std::string_view requestId)
{
    std::erase_if(vEntries, [&](const InboxEntryModel& entry) { return entry.requestID == requestId; });
}

std::vector<InboxEntryModel> InboxModel::getEntriesByType(std::string_view entryType) const
{
    std::vector<InboxEntryModel> found;
    std::ranges::copy_if(vEntries, std::back_inserter(found),
                         [&](const InboxEntryModel& entry) { return entry.entryType == entryType; });
    return found;
}

void InboxModel::acceptAll()
{
    Ids requestIds;
    Ids toHelp;
    Ids toThank;
    // With 120 entries of different request ids, one call takes 50 and leaves 70.
    while (hasEntries() && requestIds.size() < BATCH_SIZE) {
        // A copy, since the entry is erased below while its ids are still needed for the event.
        const InboxEntryModel entry = vEntries.front();
        requestIds.push_back(entry.requestID);
        if (entry.entryType == InboxEntryType::INBOX_ENTRY_GIFT_REQUEST) {
            addOnce(toHelp, entry.userFacebookID);
        } else if (entry.entryType == InboxEntryType::INBOX_ENTRY_GIFT_RECEIVED) {
            addOnce(toThank, entry.userFacebookID);
        }
        // Removed here and not left to the event's listeners, so the loop ends even when no window
        // is open to hear it.
        removeEntryByRequestID(entry.requestID);
        EventBroadcaster::broadcastEvent(
            InboxEvent(InboxEvent::REMOVE_ENTRY, entry.entryID, entry.userFacebookID, entry.requestID));
    }
    if (!requestIds.empty()) {
        // The lists are captured by value, because the callback must not lean on this call's
        // locals.
        GameRequestController::getInstance().receiveAllGifts(requestIds, {programOwner(), [toHelp, toThank] {
                                                                              sendToList(Gift::HEART_REQUEST, toHelp);
                                                                              sendToList(Gift::HEART_NO_RETURN,
                                                                                         toThank);
                                                                          }});
    }
}

} // namespace ormelin
