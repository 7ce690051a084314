/*
 * Runs the drive tool as a separate process and checks its answers and exit status. Each test
 * writes its files into a temporary folder, and run feeds a script to the tool there and parses
 * its output, one JSON value to a line. Tests then look answers up by position, so their scripts
 * must give a known number of them.
 */
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/host/DataFolder.h"
#include "support/Shell.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;

namespace {

class ScriptTest : public testing::Test {
protected:
    // Feeds the script to the tool's standard input.
    void run(const std::string& script, const std::string& options = "--no-pixels")
    {
        writeFileAtomically(folder.path() / "script", script);
        // The tool runs inside the folder, so scripts and options can name files there by relative
        // paths. Options passed by a test replace --no-pixels rather than add to it.
        const auto result = support::runShell("cd " + support::shellQuoted(folder.path()) + " && " +
                                              support::program("ormelin-drive") + " " + options + " <script");
        status = result.status;
        answers.clear();
        // Trimmed first, as the final newline would otherwise leave an empty last piece, which is
        // not JSON.
        for (const std::string& line : text::split(text::trim(result.output), "\n")) {
            answers.push_back(parseJson(line));
        }
    }

    TemporaryFolder folder;
    int status = 0;
    List answers;
};

TEST_F(ScriptTest, AnswersEveryCommandAndGoesOnAfterAFailure)
{
    // The lines share one run, so their order matters: "expect answer" reads what "get k" just
    // gave, and the second "until" follows on from the first, whose limit of 1 is too short. An
    // absent value fails each comparison made with it here, even "lacks", so a misspelt path
    // cannot pass unnoticed.
    const std::pair<std::string, bool> cases[] = {
        {R"(set k {"n": 3, "s": "a b", "l": [{"name": "x", "v": 1, "w": 2}, 7]}  # a comment)", true},
        {"expect store.k.n 3", true},
        {"expect store.k.n 4", false},
        {"expect store.k.n >= 3", true},
        {"expect store.k.absent < 3", false},
        {"expect store.k.l[1] 7", true},
        {"expect store.k.l.-1 7", true},
        {"expect store.k.l.x.w 2", true},
        {"expect store.k.l.length 2", true},
        {R"(expect store.k.l contains "x")", true},
        {R"(expect store.k.l contains {"v": 1})", true},
        {R"(expect store.k.l contains {"v": 2})", false},
        {"expect store.k.l lacks 7", false},
        {"expect store.k.l lacks 8", true},
        {"expect store.k.misspelt lacks 8", false},
        {"expect misspelt null", false},
        {"get k", true},
        {R"(expect answer.value.s "a b")", true},
        {R"(until now "2026-03-01T12:00:02" 1)", false},
        {R"(until now "2026-03-01T12:00:02" 1.5)", true},
        {"set k {broken", false},
        {"wait", false},
        {"wait -1", false},
        {"tap nothing", false},
        {"online perhaps", false},
        {"shot without-pixels.png", false},
        {"include script", false},
        {"dance", false},
    };
    // The blank line and the comment must give no answer, or the answers would no longer line up
    // with the cases.
    std::string script = "\n# nothing\n";
    for (const auto& [line, isOk] : cases) {
        script += line + "\n";
    }
    run(script);

    ASSERT_EQ(answers.size(), std::size(cases));
    for (size_t index = 0; index < answers.size(); ++index) {
        EXPECT_EQ(answers[index]["ok"], cases[index].second) << cases[index].first << " gave " << answers[index];
    }
    // Failed lines do not stop this script, but they still show in the exit status.
    EXPECT_EQ(status, 1);
}

TEST_F(ScriptTest, TheStoreIsSetOnlyWhileTheGameIsNotRunning)
{
    run("start\nset k 1\nstop\nset k 2\nrestart\nget k\n");
    ASSERT_EQ(answers.size(), 6);
    // Setting k to 1 is refused while the game runs. The 2 set after the stop is what the
    // restarted game reads.
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[5]["value"], 2);
}

TEST_F(ScriptTest, AJourneyTakesItsOwnOptionsAndStopsAtItsFirstFailure)
{
    writeFileAtomically(folder.path() / "inner.steps", "wait 0\nexpect exited true\n");
    run("# options: --pixels --size 240x320\nshot screen.png\ninclude inner.steps\nwait 0\n", "--journey script");

    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "screen.png"));
    EXPECT_THAT(answers[1]["error"].toText(), HasSubstr("inner.steps:2"));
    EXPECT_EQ(status, 1);
}

TEST_F(ScriptTest, AFolderThatIsInUseIsRefused)
{
    // Held by this process for the length of the test, so the tool meets a folder that another
    // process is using.
    const DataFolder held(folder.path() / "held");
    run("start\n", "--data-dir held");
    EXPECT_EQ(answers.at(0)["ok"], false);
    EXPECT_EQ(status, 1);
}

TEST_F(ScriptTest, ALevelFileThatCannotStandForItsLevelIsRefusedInOneLine)
{
    writeFileAtomically(folder.path() / "five.json", R"({"id": "5", "layout": []})");
    writeFileAtomically(folder.path() / "broken.json", R"({"id": "24",)");
    const std::pair<std::string, std::string> cases[] = {
        {"24=five.json", "five.json is level 5, not 24"},
        {"24=broken.json", "broken.json: not valid JSON"},
    };
    for (const auto& [option, error] : cases) {
        // Errors are joined to standard output, the one stream that runShell collects.
        const auto result = support::runShell("cd " + support::shellQuoted(folder.path()) + " && " +
                                              support::program("ormelin-drive") + " --level-file " + option + " 2>&1");
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_THAT(result.output, HasSubstr(error));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

} // namespace
