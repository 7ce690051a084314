#pragma once

#include "ormelin/inbox/InboxEntryModel.h"

namespace ormelin {

// The received gifts that have not been answered, in the server's order.
class InboxModel {
public:
    // As many as one window shows, and as acceptAll() takes.
    static constexpr size_t BATCH_SIZE = 50;

    void addEntry(InboxEntryModel entry) { vEntries.push_back(std::move(entry)); }
    void removeEntryByRequestID(std::string_view requestId);

    bool hasEntries() const { return !vEntries.empty(); }
    bool hasUnreadUnlocks() const { return !getEntriesByType(InboxEntryType::INBOX_LEVEL_UNLOCK_REQUEST).empty(); }
    std::vector<InboxEntryModel> getEntriesByType(std::string_view entryType) const;

    // Marks a batch as received and offers one dialog for the requests and one for the thanks. It adds no life.
    void acceptAll();

    std::vector<InboxEntryModel> vEntries;
};

} // namespace ormelin
