#pragma once

#include "ormelin/gift/FriendGiftModel.h"

namespace ormelin {

// A list of gifts: those that the player has received, or has sent to one friend.
class FriendGiftsModel {
public:
    // Appends the server's records.
    void deserialize(const Value& records);
    void addGiftEntry(FriendGiftModel gift) { vGifts.push_back(std::move(gift)); }

    // With a date, only the gifts of that very second count.
    int getGiftsAmountByType(std::string_view type, std::optional<Date> date = {}) const;

    void stampUndated(Date date);

    std::vector<FriendGiftModel> vGifts;
};

} // namespace ormelin
