#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct InboxEntryType {
    // A friend asks for a life; has sent one, and expects one back; has given one back; asks for help at a gate.
    static constexpr std::string_view INBOX_ENTRY_GIFT_REQUEST = "INBOX_ENTRY_GIFT_REQUEST";
    static constexpr std::string_view INBOX_ENTRY_GIFT_RECEIVED = "INBOX_ENTRY_GIFT_RECEIVED";
    static constexpr std::string_view INBOX_ENTRY_GIFT_RECEIVED_NO_RETURN = "INBOX_ENTRY_GIFT_RECEIVED_NO_RETURN";
    static constexpr std::string_view INBOX_LEVEL_UNLOCK_REQUEST = "INBOX_LEVEL_UNLOCK_REQUEST";

    static std::string_view ofGift(std::string_view giftId);
};

// A received gift that waits for its answer.
struct InboxEntryModel {
    // The gift's id, and one of InboxEntryType.
    std::string entryID;
    std::string_view entryType;

    std::string friendName;
    std::string userFacebookID;

    // The server's id of the gift.
    std::string requestID;
};

} // namespace ormelin
