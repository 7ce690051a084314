#pragma once

#include "platform/storage/Database.h"

namespace ormelin {

// An open dictionary file, which has one table of words for each first letter. Every failure is a DatabaseError.
class Dictionary {
public:
    static constexpr int TABLE_COUNT = 26;

    Dictionary(const std::filesystem::path& file, platform::Database::Mode mode);

    // For a word in capitals.
    bool contains(std::string_view word);

    // Does nothing when the table has its index.
    void createIndex(int table);

private:
    platform::Database database_;
    std::vector<platform::Statement> lookups_;
};

} // namespace ormelin
