/*
 * Turns drive scripts into lists of times. A Scene writes a level file of its own, starts a script
 * runner with it and sends it one line at a time. Lines given to prepare only bring the game into
 * position, while those given to measure are timed, and finish makes sure that the game reported
 * no errors before it hands over the times. The scripts build on each other: each expects the
 * screen and windows that the one before has left.
 */
#include "bench/Scenes.h"

#include "drive/ScriptRunner.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <fstream>

namespace bench {

using namespace platform;

namespace {

constexpr StageSize SCREEN{1080, 1920};
constexpr int LEVEL = 24;
constexpr int BOARD_SIDE = 15;
constexpr int MOST_SWIPES = 300;

// Bruno, at level 24, rich, and with a gift waiting.
constexpr std::string_view PLAYER = R"(server start
server account 1002 {"coins": 5000, "hearts": 4, "max_level": 24}
server gift 1003 1002 4
start
sandbox social signin 1002
wait 0.1
stop)";

constexpr std::string_view LAUNCH = R"(start
until screen "map"
until busy false)";

constexpr std::string_view GREETINGS = R"(until windows contains "DailyRewardView"
press $button
until windows contains "InviteView"
press $close
until windows []
wait 2)";

// Closing the lives window opens the invitations.
constexpr std::string_view MAP_WINDOWS = R"(press settings
press language
press settings
wait 3
press gold
press $close
until windows []
press pack
press $close
until windows []
press lives
press $close
until windows ["InviteView"]
press $close
until windows []
press inbox
press $close
until windows []
link ormelin://redeem?id=WELCOME
press $play
until windows [])";

constexpr std::string_view ENTER_LEVEL = R"(press level_24
press $play
until level.hand != null
until busy false
wait 7)";

// The level allows two moves and wants three words, so it is won after a continue. The U is a blank.
constexpr std::string_view PLAY_LEVEL = R"(press powers
press powers_backdrop
wait 1
press settings
press quit
press $cancel
wait 1
place C 7 7 across
press play
press $ok
wait 1
place CAT 7 7 across
press play
until level.moves 1
wait 3
place CATS 7 7 across
press play
until windows contains "LevelResultContinueView"
wait 2
press $continue
wait 3
place SUN 10 7 down
press play
until windows contains "LevelResultView"
wait 3
press $continue
until screen "map"
wait 5)";

// A guest at the last level, who takes the day's prize.
constexpr std::string_view END_OF_MAP = R"(set ormelin_user_data_max_level 540
start
until windows contains "DailyRewardView"
press $button
until buttons contains "level_540"
wait 3)";

// Builds the level as rows of cells with the start cell "s" in the centre, at 7, 7. The other
// cells are 0, or on a full board letters that run on from row to row: x 3, y 2 gives 3 + 2 * 15 =
// 33, and 33 % 26 = 7 is H.
Value makeLevel(bool isFull)
{
    List rows;
    for (int y = 0; y < BOARD_SIDE; ++y) {
        List row;
        for (int x = 0; x < BOARD_SIDE; ++x) {
            const bool isCentre = x == BOARD_SIDE / 2 && y == BOARD_SIDE / 2;
            const std::string letter(1, static_cast<char>('A' + (x + y * BOARD_SIDE) % 26));
            row.push_back(isCentre ? Value("s") : isFull ? Value(letter) : Value(0));
        }
        rows.emplace_back(row);
    }
    // PLAY_LEVEL depends on the goal, the two plays and the letters here, so change them together.
    // Its SUN runs down from 10, 7, where the S of CATS lies, three cells after the C at 7.
    return Record{{"id", std::to_string(LEVEL)},
                  {"goals", List{Record{{"type", "words"}, {"amount", 3}}}},
                  {"challenge_type", "plays"},
                  {"challenge_value", 2},
                  {"stars_points", List{100, 200, 300}},
                  {"chars", "CATS RONDLIPMUGHEB"},
                  {"layout", rows}};
}

// A run of the game, with a level of the benchmark's own.
class Scene {
public:
    Scene(bool listsSteps, bool isBoardFull = false) : listsSteps_(listsSteps), runner_(makeOptions(isBoardFull)) {}

    void prepare(std::string_view script)
    {
        for (const std::string& line : text::split(script, "\n")) {
            ask(line);
        }
    }

    void enterLevel()
    {
        for (const std::string_view script : {PLAYER, LAUNCH, GREETINGS, ENTER_LEVEL}) {
            prepare(script);
        }
    }

    // The first lap throws away frames left over from earlier steps, so each line is charged only
    // for its own. A command that answers with times itself, such as check-words, is taken at its
    // word, and for the others a second lap fetches the frames.
    void measure(std::string_view script)
    {
        for (const std::string& line : text::split(script, "\n")) {
            ask("lap");
            const Value answer = ask(line);
            note(line, answer.has("times") ? answer : ask("lap"));
        }
    }

    // Unlike ask, gives false instead of throwing when the expectation fails, so it can serve as a
    // loop condition.
    bool holds(const std::string& expectation) { return runner_.run("expect " + expectation)["ok"].toBool(); }

    Times finish()
    {
        prepare("expect errors []\nstop");
        return times_;
    }

private:
    drive::DriveOptions makeOptions(bool isBoardFull) const
    {
        drive::DriveOptions options;
        options.size = SCREEN;
        options.levelFiles[LEVEL] = folder_.path() / "level.json";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // line, before the runner gets the options.
        std::ofstream(options.levelFiles[LEVEL]) << toJson(makeLevel(isBoardFull));
        return options;
    }

    Value ask(const std::string& line)
    {
        Value answer = runner_.run(line);
        if (!answer["ok"].toBool()) {
            throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].toText()));
        }
        return answer;
    }

    void note(const std::string& line, const Value& answer)
    {
        double worst = 0;
        for (const Value& time : answer["times"].list()) {
            // emplace_back gives back the element it has just added, so the time is stored and
            // compared in one go. A step without frames lists 0 as its worst.
            worst = std::max(worst, times_.emplace_back(time.toReal()));
        }
        if (listsSteps_) {
            fmt::print(stderr, "{:9.3f}  {}\n", worst, line);
        }
    }

    bool listsSteps_;
    // Has to stand before runner_: members are initialized in this order, and runner_'s options
    // write level.json into the folder. The folder is also destroyed after the runner.
    TemporaryFolder folder_;
    drive::ScriptRunner runner_;
    Times times_;
};

Times scrollWholeMap(bool listsSteps)
{
    Scene scene(listsSteps);
    scene.prepare(END_OF_MAP);
    // The check comes before each swipe and is not timed, since measure drops whatever frames it
    // leaves behind. After 300 swipes without level_1 the scene gives up, so a stuck map can't
    // loop for ever.
    for (int swipe = 0; !scene.holds("buttons contains \"level_1\""); ++swipe) {
        if (swipe == MOST_SWIPES) {
            throw std::runtime_error("the map does not scroll to its beginning");
        }
        // Level 1 lies in the bottom right corner.
        scene.measure("drag 700 1600 500 500\nwait 0.2");
    }
    return scene.finish();
}

} // namespace

Times startUp(bool listsSteps)
{
    Scene scene(listsSteps);
    // Nothing is prepared, so the start command itself is timed too.
    scene.measure("start\nuntil level != null\nuntil busy false");
    return scene.finish();
}

Times dragOnFullBoard(bool listsSteps)
{
    // Only this scene fills the board, so that the drag passes over letters everywhere but the
    // centre.
    Scene scene(listsSteps, true);
    scene.enterLevel();
    scene.measure("roam");
    return scene.finish();
}

Times tour(bool listsSteps)
{
    Scene scene(listsSteps);
    scene.prepare(PLAYER);
    scene.prepare(LAUNCH);
    for (const std::string_view script : {GREETINGS, MAP_WINDOWS, ENTER_LEVEL, PLAY_LEVEL}) {
        scene.measure(script);
    }
    Times times = scene.finish();
    // The scrolling needs another player, a guest at the last level, and so a new Scene, begun
    // after the first one has stopped.
    std::ranges::copy(scrollWholeMap(listsSteps), std::back_inserter(times));
    return times;
}

Times checkWords(bool listsSteps)
{
    Scene scene(listsSteps);
    scene.enterLevel();
    // These times are those of single word checks and not of frames.
    scene.measure("check-words");
    return scene.finish();
}

} // namespace bench
