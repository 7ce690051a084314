#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// One gift, sent or received.
struct FriendGiftModel {
    // The record is dated with the profile's "today"; while there is no profile it stays without a date.
    static FriendGiftModel deserialize(const Value& record);

    // One of Gift's ids.
    std::string type;

    // The server's id of the gift.
    std::string requestID;

    // The other party. The name is empty for somebody who is not among the friends.
    std::string facebookID;
    std::string friendName;

    std::optional<Date> date;

    // Of a request for help at a gate.
    std::string levelid;
};

} // namespace ormelin
