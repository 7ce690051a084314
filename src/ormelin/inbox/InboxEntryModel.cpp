/*
 * Sorts a gift's id into an inbox entry type, treating hearts and energy alike.
 */
#include "ormelin/inbox/InboxEntryModel.h"

#include "ormelin/data/Gift.h"

namespace ormelin {

std::string_view InboxEntryType::ofGift(std::string_view giftId)
{
    if (giftId == Gift::HEART || giftId == Gift::ENERGY) {
        return INBOX_ENTRY_GIFT_RECEIVED;
    }
    if (giftId == Gift::HEART_REQUEST || giftId == Gift::ENERGY_REQUEST) {
        return INBOX_ENTRY_GIFT_REQUEST;
    }
    if (giftId == Gift::HEART_NO_RETURN || giftId == Gift::ENERGY_NO_RETURN) {
        return INBOX_ENTRY_GIFT_RECEIVED_NO_RETURN;
    }
    // An id that matches none of the six above counts as a request for help.
    return INBOX_LEVEL_UNLOCK_REQUEST;
}

} // namespace ormelin
