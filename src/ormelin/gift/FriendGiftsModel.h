#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A list of gifts, sent or received.
class FriendGiftsModel {
public:
    struct Entry {
        std::string type;
        std::string requestId;
        std::string name;
        std::optional<Date> date;
        std::string facebookId;
        std::string levelId;
    };

    void addGiftEntry(Entry entry) { entries.push_back(std::move(entry)); }

    std::vector<Entry> entries;
};

} // namespace ormelin
