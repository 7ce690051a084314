/*
 * Looks words up in an SQLite file through statements prepared once, one for each letter's table.
 */
#include "ormelin/mobile/words/Dictionary.h"

#include "ormelin/Prelude.h"

namespace ormelin {

namespace {

char letterOf(int table)
{
    return static_cast<char>('a' + table);
}

} // namespace

Dictionary::Dictionary(const std::filesystem::path& file, Database::Mode mode) : database_(file, mode)
{
    // Otherwise every lookup locks the file and checks that it has not changed.
    database_.execute("PRAGMA locking_mode = EXCLUSIVE");
    // The order matters: a statement's position is its letter's distance from 'A', and contains()
    // indexes by that.
    for (int table = 0; table < TABLE_COUNT; ++table) {
        lookups_.push_back(database_.prepare(
            fmt::format("SELECT count(rowid) as wordCount FROM words_{} WHERE word = :word", letterOf(table))));
    }
}

bool Dictionary::contains(std::string_view word)
{
    // Keeps the index within 0 to 25. "HOUSE" gives 'H' - 'A' = 7, the statement for words_h;
    // "ÄRGER" is refused without a query.
    if (word.empty() || word.front() < 'A' || word.front() > 'Z') {
        return false;
    }
    return lookups_[word.front() - 'A'].run(Record{{"word", word}}).at(0)["wordCount"].toInt() > 0;
}

void Dictionary::createIndex(int table)
{
    database_.execute(fmt::format(R"(CREATE INDEX IF NOT EXISTS "unique_words_index_{0}" ON "words_{0}" ("word" ASC);)",
                                  letterOf(table)));
}

} // namespace ormelin
