/*
 * Tests what the program keeps on disk: the key-value store, secrets, build settings and the
 * SQLite wrapper. Most store tests save through one Store and read back through a new one, so that
 * the value has to come from the file. The harder ones damage the file, limit its size or kill the
 * writer, and then require the last good record. In the store, flush() hands over the current
 * state and sync() tells whether that state has reached the disk.
 */
#include "platform/core/Random.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Database.h"
#include "platform/storage/SecretStore.h"
#include "support/DataFolder.h"
#include "support/Time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct StorageTest : testing::Test, Owner {
    void save(const Value& value)
    {
        Store store(file);
        store.set("key", value);
        store.flush();
    }

    Value reload() const { return Store(file).get("key"); }

    support::DataFolder folder;
    // Built from folder, which therefore has to be declared first.
    fs::path file = folder.path / "test.store";
};

TEST_F(StorageTest, ValuesKeepTheirKindAcrossARestart)
{
    // Values whose kind is easily lost in text: 2.0 could return as the integer 2, minus infinity
    // has no JSON form, and the record with the key "$date" must not be taken for a Date.
    const List values = {
        {},      false,      0,      int64_t(1) << 60,
        2.0,     -HUGE_VAL,  "0",    "",
        "é\n\"", Date(1234), List(), Record{{"$date", 5}, {"list", List{Record{{"at", Date(-1)}}, 1.5}}}};
    save(values);
    const Value loaded = reload();
    EXPECT_EQ(loaded, Value(values));
    for (size_t index = 0; index < values.size(); ++index) {
        // Checked besides equality, so that a 2.0 that came back as an integer fails however the
        // two compare.
        EXPECT_EQ(loaded[index].kind(), values[index].kind()) << index;
    }
    save(std::nan(""));
    // NaN is unequal even to itself, so it needs its own check.
    EXPECT_TRUE(std::isnan(reload().toReal()));
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheCopyTakesItsPlace)
{
    save(1000);
    const std::string good = *readFile(file);
    std::string altered = good;
    // Changes one digit and keeps the length, so the damage does not show in the size.
    altered[good.find('1')] = '7';

    int number = 0;
    // Each round also puts the good file back, so the next one starts from a whole state. The
    // damaged versions are kept byte for byte under the numbers 1 to 4.
    for (const std::string& damaged : {good.substr(0, good.size() / 2), altered, std::string(), std::string(99, '[')}) {
        writeFileAtomically(file, damaged);
        EXPECT_EQ(reload(), Value(1000));
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
        EXPECT_EQ(readFile(file), good);
    }
}

TEST_F(StorageTest, AFullDiskIsReportedAndLosesNothingSaved)
{
    save("old");
    Store store(file);
    int failures = 0;
    store.flushFailed.add({this, [&] { ++failures; }});

    // Without this, writing past the limit would kill the process; ignored, the signal turns into
    // a failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit. The hard one stays, or the old value could not be restored
    // below.
    const rlimit small{1000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    store.set("key", std::string(5000, 'x'));
    store.flush();
    EXPECT_FALSE(store.sync());
    // The limit holds for the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reload(), Value("old"));
    // Until a later write has made it good, and only what was flushed counts.
    EXPECT_FALSE(store.sync());
    store.flush();
    // Set after the flush, so sync() does not wait for it and still reports success.
    store.set("unflushed", 1);
    EXPECT_TRUE(store.sync());
    EXPECT_EQ(reload(), Value(std::string(5000, 'x')));
}

TEST_F(StorageTest, AKilledWriterLeavesTheOldRecordOrTheNew)
{
    // Two hundred copies of one number: a mix of two records would show up as differing elements.
    const auto recordOf = [](int64_t number) { return Value(List(200, number)); };
    save(recordOf(0));

    for (int round = 0; round < 200; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Tells the parent each number that is safely written.
            Store store(file);
            // Sends a number before starting on the next, so each number the parent reads was
            // already synced. The first is the one loaded from the file.
            for (int64_t number = store.get("key").list().at(0).toInt64();
                 write(progress[1], &number, sizeof number) > 0;) {
                store.set("key", recordOf(++number));
                store.flush();
                store.sync();
            }
            // Leaves without running the exit handlers and test code copied from the parent.
            _exit(1);
        }
        // With the parent's own write end open, the reading loop below would never see the end of
        // the pipe.
        close(progress[1]);
        int64_t written = 0;
        ASSERT_GT(read(progress[0], &written, sizeof written), 0);
        // Kills the writer after a random time below 15 ms, so that over 200 rounds it is hit at
        // different points.
        usleep(Random::shared().below(15'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Drains the pipe to the last number sent.
        while (read(progress[0], &written, sizeof written) > 0) {
        }
        close(progress[0]);

        // If 7 was the last number sent, the writer may have been anywhere in writing 8, so both
        // are right and nothing else is.
        ASSERT_THAT(reload(), testing::AnyOf(recordOf(written), recordOf(written + 1))) << "round " << round;
    }
    // Makes sure the writers got somewhere; otherwise each round would pass with the first record.
    EXPECT_NE(reload(), recordOf(0));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(StorageTest, FlushesReachTheDiskAsFramesRun)
{
    const auto store = Store::open("test");
    for (int key = 0; key < 1000; ++key) {
        store->set(std::to_string(key), key);
        store->flush();
    }
    // A thousand flushes have not touched the disk, because the writing starts only when a frame
    // runs.
    EXPECT_FALSE(fs::exists(file));
    support::runFrames();
    // The write happens in the background, so this waits up to 20,000 x 1 ms for the file. Once it
    // appears, it must hold all the keys.
    for (int tries = 0; tries < 20'000 && !fs::exists(file); ++tries) {
        usleep(1000);
    }
    EXPECT_EQ(Store(file).record().size(), 1000u);
    // A name may not lead out of the data folder.
    EXPECT_THROW(Store::open("../test"), std::invalid_argument);
}

TEST_F(StorageTest, SecretsGoToAPrivateFileWhenNoKeyringAnswers)
{
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    // Nothing answers on the bus, so asking for the keyring must end in the same file as not
    // asking. Mode 0600 lets only the owner read and write it.
    for (const bool usesKeyring : {false, true}) {
        SecretStore::useKeyring(usesKeyring);
        SecretStore::set("token", "abc");
        EXPECT_EQ(SecretStore::get("token"), "abc");
        EXPECT_EQ(fs::status(folder.path / "secrets.json").permissions(), fs::perms(0600));
        SecretStore::remove("token");
        EXPECT_EQ(SecretStore::get("token"), std::nullopt);
    }
}

TEST_F(StorageTest, SettingsAreReadWholeOrRefusedByName)
{
    EXPECT_EQ(BuildSettings::current().serverUrl, "");
    EXPECT_EQ(BuildSettings::current().requestTimeoutMillis, 30'000);
    for (const std::string& key :
         {BuildSettings::current().attributionKey, BuildSettings::current().errorTrackingToken,
          BuildSettings::current().analyticsGameKey, BuildSettings::current().analyticsSecretKey}) {
        EXPECT_EQ(key, "") << "no key ships with the game";
    }

    // The message has to name the file. The first read finds none; the others meet cut-off JSON, a
    // list in place of a record, and a number where text belongs.
    const auto refused = testing::ThrowsMessage<FormatError>(testing::HasSubstr(file.string()));
    EXPECT_THAT([&] { BuildSettings::read(file); }, refused);
    for (const char* text : {"{", "[]", R"({"serverUrl": 5})"}) {
        writeFileAtomically(file, text);
        EXPECT_THAT([&] { BuildSettings::read(file); }, refused);
    }
}

TEST_F(StorageTest, TheDatabaseBindsParametersAndRollsBack)
{
    Database database(":memory:");
    database.execute("CREATE TABLE words (word TEXT UNIQUE, weight)");
    const std::string hostile = "'); DROP TABLE words; --";
    Statement insert = database.prepare("INSERT INTO words VALUES (?, ?)");
    insert.run(List{hostile, 1.5});

    // The first insert succeeds and the second breaks the UNIQUE rule, so the rollback has to
    // remove "cat" as well. The query below would show it otherwise.
    const auto addTwo = [&] {
        insert.run(List{"cat", 1});
        insert.run(List{hostile, 2});
    };
    EXPECT_THROW(database.transaction(addTwo), DatabaseError);
    // The same statement must be usable again after its failure. SQLite has no boolean type, so
    // true comes back as 1.
    insert.run(List{"", true});

    EXPECT_EQ(Value(database.query("SELECT * FROM words WHERE word <> :word", Record{{"word", "dog"}})),
              Value(List{Record{{"word", hostile}, {"weight", 1.5}}, Record{{"word", ""}, {"weight", 1}}}));
    // Two placeholders and one value are refused rather than filled up with null.
    EXPECT_THROW(insert.run(List{"one short"}), DatabaseError);
    // The file does not exist, and read-only mode must not create it.
    EXPECT_THROW(Database(file, Database::Mode::readOnly), DatabaseError);
}

} // namespace
