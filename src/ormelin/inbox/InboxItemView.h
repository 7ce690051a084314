#pragma once

#include "ormelin/friend/FriendCard.h"
#include "ormelin/inbox/InboxEntryModel.h"

namespace ormelin {

// One row of the inbox, whose button answers its entry.
class InboxItemView : public FriendCard {
public:
    InboxItemView(InboxEntryModel entry, const SpritePtr& list, double y);

    // Answers the entry, and fades the row out. Only the first call counts.
    void executeSend();

    bool isLeaving() const { return isLeaving_; }
    void moveTo(double y);

    static constexpr double MOVE_DELAY = 0.2;
    static constexpr double MOVE_SECONDS = 0.4;

private:
    bool isRequest() const { return entry_.entryType == InboxEntryType::INBOX_ENTRY_GIFT_REQUEST; }
    std::string senderName() const;
    void leave();

    InboxEntryModel entry_;
    bool isLeaving_ = false;
};

} // namespace ormelin
