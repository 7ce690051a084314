/*
 * Fills, counts and dates a list of gifts.
 */
#include "ormelin/gift/FriendGiftsModel.h"

#include <algorithm>

namespace ormelin {

void FriendGiftsModel::deserialize(const Value& records)
{
    for (const Value& record : records.list()) {
        addGiftEntry(FriendGiftModel::deserialize(record));
    }
}

int FriendGiftsModel::getGiftsAmountByType(std::string_view type, std::optional<Date> date) const
{
    return static_cast<int>(std::ranges::count_if(vGifts, [&](const FriendGiftModel& gift) {
        // Without a date every gift of the type counts; with one, a gift that has no date is left
        // out.
        return gift.type == type && (!date || (gift.date && gift.date->toText() == date->toText()));
    }));
}

void FriendGiftsModel::stampUndated(Date date)
{
    for (FriendGiftModel& gift : vGifts) {
        // Gifts that already have a date keep it.
        gift.date = gift.date.value_or(date);
    }
}

} // namespace ormelin
