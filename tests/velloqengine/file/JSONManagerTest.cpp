/*
 * Writes small JSON files into two data folders and checks which folder is searched first, what
 * stays cached under a key and what forgetting a key drops. The fixture makes one folder the
 * share. Its load helper returns what the callback received, so the tests rely on the callback
 * running before the manager's load returns.
 */
#include "velloqengine/file/JSONManager.h"

#include "support/DataFolder.h"
#include "velloqengine/file/FileLoader.h"
#include "velloqengine/net/content/ResourceManager.h"

#include <gtest/gtest.h>

using namespace velloqengine;

namespace {

struct JSONManagerTest : testing::Test, Owner {
    JSONManagerTest() { Paths::setShare(shipped.path); }

    Value load(const char* path, const char* key)
    {
        // No file here holds this text, so a callback that did not run can't pass for the null
        // Value of a missing file.
        Value loaded = "no callback";
        JSONManager::getInstance().load(path, key, {},
                                        {this, [&](const std::string&, const Value& value) { loaded = value; }});
        return loaded;
    }

    support::DataFolder shipped;
    support::DataFolder storage;
};

TEST_F(JSONManagerTest, AKeyIsReadOnceAndShippedFilesComeFirst)
{
    writeFileAtomically(shipped.path / "both", "1");
    writeFileAtomically(storage.path / "both", "2");
    // The literal is split because a hex escape takes in every hex digit after it, and the 3 would
    // become part of it. The bytes are the UTF-8 byte order mark, which neither the parsed value
    // nor the plain text may show.
    writeFileAtomically(storage.path / "stored", "\xEF\xBB\xBF"
                                                 "3");
    EXPECT_EQ(load("both", "first"), Value(1));
    // The key decides, not the path: "first" already holds the 1 read from "both".
    EXPECT_EQ(load("stored", "first"), Value(1));
    EXPECT_EQ(load("stored", "second"), Value(3));

    std::optional<std::string> text;
    FileLoader::getInstance().load("stored", {this, [&](const std::optional<std::string>& read) { text = read; }});
    EXPECT_EQ(text, "3");
}

TEST_F(JSONManagerTest, AMissingOrMalformedFileIsNotCached)
{
    EXPECT_EQ(load("file", "key"), Value());
    writeFileAtomically(shipped.path / "file", "{");
    EXPECT_THROW(load("file", "key"), FormatError);
    writeFileAtomically(shipped.path / "file", "4");
    EXPECT_EQ(load("file", "key"), Value(4));
}

TEST_F(JSONManagerTest, AForgottenFileIsReadAgainAndWhatOthersStoredStays)
{
    writeFileAtomically(shipped.path / "read", "5");
    writeFileAtomically(shipped.path / "stored", "6");
    ResourceManager::getInstance().store("stored", Value(7));
    EXPECT_EQ(load("read", "read"), Value(5));
    EXPECT_EQ(load("stored", "stored"), Value(7));

    writeFileAtomically(shipped.path / "read", "8");
    // "stored" was put there by the resource manager and not read from a file, so forgetting it
    // changes nothing. "never" was not loaded at all.
    for (const char* key : {"read", "stored", "never"}) {
        JSONManager::getInstance().forget(key);
    }
    EXPECT_FALSE(ResourceManager::getInstance().exists("read"));
    EXPECT_EQ(load("read", "read"), Value(8));
    EXPECT_EQ(load("stored", "stored"), Value(7));
}

} // namespace
