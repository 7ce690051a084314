/*
 * Loads languages through the one LanguageController and reads them back through the static
 * members of LanguageData. The fixture keeps its data folder apart by process id, owns the load
 * callbacks and can move the share folder into the data folder, so that a test decides which
 * language files exist. Until ship() or shipNothing() is called, the files come from the share
 * folder already set.
 */
#include "ormelin/language/LanguageController.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "platform/core/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace ormelin {
namespace {

class LanguageLoading : public testing::Test, public Owner {
protected:
    LanguageLoading() { Paths::setData(testing::TempDir() + "ormelin-language-" + std::to_string(getpid())); }
    ~LanguageLoading() override { std::filesystem::remove_all(Paths::data()); }

    // Loads a language and gives its own name as the callback finds it.
    std::string load(std::string_view code)
    {
        // Stays unless the callback runs before init() returns, so a late or lost callback shows
        // as a wrong name.
        std::string name = "no callback";
        LanguageController::getInstance().init(
            code, {this, [&name] { name = LanguageData::localize(LanguageKey::LANGUAGE); }});
        return name;
    }

    static void shipNothing() { Paths::setShare(Paths::data() / "share"); }

    static void ship(const std::string& code, std::string_view bytes)
    {
        // Moves the path only: files shipped earlier in the same test stay there until they are
        // overwritten.
        shipNothing();
        const auto folder = Paths::share() / "json/language";
        std::filesystem::create_directories(folder);
        writeFileAtomically(folder / ("language_" + code + ".json"), bytes);
    }
};

TEST_F(LanguageLoading, TakesTheFirstTwoLettersOfACodeOrElseEnglish)
{
    const struct {
        std::string_view given, code, name;
    } cases[] = {
        {"pt_BR", "pt", "Português"}, {"es-MX", "es", "Español"}, {"de", "de", "Deutsch"},
        {"fr", "fr", "Français"},     {"ja", "en", "English"},    {"jp", "en", "English"},
        {"PT", "en", "English"},      {"", "en", "English"},      {"pt", "pt", "Português"},
    };
    for (const auto& [given, code, name] : cases) {
        EXPECT_EQ(load(given), name) << given;
        EXPECT_EQ(LanguageData::LANGUAGE, code) << given;
        // Kept as given even on a fallback: "ja" stays here while LANGUAGE becomes "en".
        EXPECT_EQ(LanguageData::FULL_LANGUAGE, given);
    }
}

TEST_F(LanguageLoading, ReadsAFileOnceAndNoneForPortuguese)
{
    ship("es", R"({"language": "first"})");
    EXPECT_EQ(load("es"), "first");

    // Replaces the file on disk, so the "first" read at the end can come only from memory.
    ship("es", R"({"language": "second"})");
    ship("pt", R"({"language": "from a file"})");
    EXPECT_EQ(load("pt"), "Português");
    EXPECT_EQ(load("es"), "first");
}

TEST_F(LanguageLoading, GivesPortugueseTextsUnderTheRequestedCodeForAMissingOrInvalidFile)
{
    ASSERT_EQ(load("en"), "English");
    shipNothing();
    EXPECT_EQ(load("de"), "Português");

    for (const char* invalid : {"", R"({"language": "Deu)", "null", R"(["Deutsch"])"}) {
        // The fallback shows only if other texts stood there before, so English is put back for
        // each invalid file.
        ASSERT_EQ(load("en"), "English");
        ship("de", invalid);
        EXPECT_EQ(load("de"), "Português") << invalid;
        EXPECT_EQ(LanguageData::LANGUAGE, "de");
    }
}

} // namespace
} // namespace ormelin
