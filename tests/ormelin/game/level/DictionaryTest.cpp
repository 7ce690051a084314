/*
 * Checks how the word list is copied from the package into the data folder and when that copy is
 * replaced. storeCopy lays out what an earlier start left behind, and expectGoodStart then demands
 * that words are found at once and that a second later the copy and its stored version match the
 * package. The last tests cover a full disk and a change of language.
 */
#include "ormelin/game/word/WordsModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageEvent.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/words/MobileWordsController.h"
#include "support/DataFolder.h"
#include "support/Time.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view VERSION_KEY = "orm_database_version_en";

class StoredDictionary : public testing::Test, public Owner {
protected:
    // The members below are built before this body runs, so the data folder is in place when the
    // store is set up.
    StoredDictionary() { SharedObjectPersist::getInstance().init("test"); }

    // Bytes and version are given apart, so that a damaged copy can carry the right version.
    void storeCopy(std::string_view bytes, std::string_view version)
    {
        fs::create_directories(copy.parent_path());
        writeFileAtomically(copy, bytes);
        States::setData(VERSION_KEY, version);
    }

    // Words are found from the first moment on, and a second later the copy is sound.
    void expectGoodStart()
    {
        words.init("en");
        EXPECT_TRUE(words.checkWord("ZEBRA"));
        support::runSeconds(1);
        EXPECT_TRUE(words.checkWord("ZEBRA"));
        EXPECT_TRUE(readFile(copy) == packaged);
        EXPECT_EQ(States::getData(VERSION_KEY), MobileWordsController::DATABASE_VERSION);
    }

    // It has to stay above the copy's path, which is made from it.
    support::DataFolder folder;
    MobileWordsController& words = MobileWordsController::getInstance();
    const fs::path copy = folder.path / "assets/dictionary_en.db";
    const std::string packaged = readFile(Paths::share() / "assets/dictionary_en.db").value();
};

TEST_F(StoredDictionary, IsCopiedAtTheFirstStart)
{
    expectGoodStart();
    // An unknown word, small letters, an empty text, a digit and a quoted condition must all be
    // turned down.
    for (const auto word : {"XQZT", "zebra", "", "1A", "A' OR '1"}) {
        EXPECT_FALSE(words.checkWord(word)) << word;
    }
    // A space stands for an open letter: this pattern fits ZEBRA, while no word fits the next one.
    EXPECT_TRUE(WordsModel::isWordAvailable(" EBR "));
    EXPECT_FALSE(WordsModel::isWordAvailable("XQ Z "));
}

TEST_F(StoredDictionary, IsNotCopiedAgain)
{
    storeCopy(packaged, MobileWordsController::DATABASE_VERSION);
    // Set back by an hour, the file time would show it if the copy were written again.
    const auto longAgo = fs::last_write_time(copy) - std::chrono::hours(1);
    fs::last_write_time(copy, longAgo);
    expectGoodStart();
    EXPECT_TRUE(fs::last_write_time(copy) == longAgo);
}

TEST_F(StoredDictionary, IsReplacedWhenOfAnotherVersion)
{
    // The copy of a device that has the earlier lists.
    storeCopy(packaged + std::string(4096, '\0'), "1.1.1");
    expectGoodStart();
}

TEST_F(StoredDictionary, IsReplacedWhenCutShort)
{
    // The version is current, so it cannot reveal that the last 100 bytes are gone.
    storeCopy(packaged.substr(0, packaged.size() - 100), MobileWordsController::DATABASE_VERSION);
    expectGoodStart();
}

TEST_F(StoredDictionary, IsReplacedWhenALookupFindsItDamaged)
{
    const size_t half = packaged.size() / 2;
    // The front half is intact and the version is current; only the zero bytes behind them give
    // the damage away.
    storeCopy(packaged.substr(0, half) + std::string(half, '\0'), MobileWordsController::DATABASE_VERSION);
    expectGoodStart();
}

TEST_F(StoredDictionary, LeavesNothingBehindWhenTheDiskIsFull)
{
    fs::create_directories(copy.parent_path());
    // Writing to /dev/full fails as on a full disk, and the link leads the new copy there. The
    // link has to go too, since the folder must end up empty.
    fs::create_symlink("/dev/full", copy.string() + ".new");
    words.init("en");
    support::runSeconds(1);
    EXPECT_TRUE(fs::is_empty(copy.parent_path()));
    // With no version stored, a later start does not take the failed copy for a finished one.
    EXPECT_TRUE(States::getData(VERSION_KEY).isNone());
    EXPECT_TRUE(words.checkWord("ZEBRA"));
}

TEST_F(StoredDictionary, FollowsTheLanguageAndThenEndsTheWait)
{
    int waitsEnded = 0;
    EventBroadcaster::addEventListener(DataLoaderEvent::DESTROY_DATA_LOADER, {this, [&] { ++waitsEnded; }});
    words.init("en");
    LanguageData::LANGUAGE = "fr";
    EventBroadcaster::broadcastEvent(LanguageEvent(LanguageEvent::CHANGE_LANGUAGE, "fr"));
    // The French words are not there after 0.2 seconds but are after 0.4, and the wait ends only
    // later, exactly once.
    support::runSeconds(0.2);
    EXPECT_FALSE(words.checkWord("OISEAUX"));
    support::runSeconds(0.2);
    EXPECT_TRUE(words.checkWord("OISEAUX"));
    EXPECT_EQ(waitsEnded, 0);
    support::runSeconds(1);
    EXPECT_EQ(waitsEnded, 1);
    // Two languages were started, yet a single file stays in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.parent_path()), {}), 1);
}

} // namespace
} // namespace ormelin
