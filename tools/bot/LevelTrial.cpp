/*
 * Launches the game once, in the constructor, and then plays levels in forks that begin from that
 * launched state. run forks a process that opens the level's window, and that process forks again
 * for each play, so the launched game itself stays on the map. A fork's result comes back as one
 * line of JSON; when the work throws or the fork dies, a record with "error" takes its place. The
 * steps build on each other: launch, open the level, play.
 */
#include "bot/LevelTrial.h"

#include "drive/ChildProcess.h"
#include "drive/bot/Player.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/mobile/persist/States.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/storage/Store.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace drive::bot {

using namespace ormelin;

namespace {

// A player this far begins on the map, and no window opens by itself.
constexpr int QUIET_MAP_LEVEL = 2;
// By then the dictionary has been copied.
constexpr double LAUNCH_SECONDS = 20;
constexpr double WINDOW_SECONDS = 2;
// The longest wait for a won level to leave the screen; after it the play counts as stuck.
constexpr double END_BONUS_SECONDS = 120;

HeadlessOptions hostOptions(const BotOptions& options)
{
    HeadlessOptions host;
    host.language = options.language;
    host.drawsPixels = false;
    return host;
}

// Gives the work's result or, when it throws or crashes, a record with "error".
Value inFork(const std::function<Value()>& work)
{
    // A fork has none of its parent's threads.
    Store::syncAll();
    ChildProcess fork([&](ChildProcess::Channel& channel) -> int {
        try {
            channel.writeLine(toJson(work()));
        } catch (const std::exception& error) {
            channel.writeLine(toJson(Record{{"error", error.what()}}));
        }
        // The data folder is the parent's to close.
        std::_Exit(EXIT_SUCCESS);
    });
    // Read before end, which waits for the child to exit: a child still blocked on writing a long
    // line would never get there. With no line to read, the reason that end gives becomes the
    // error.
    const auto answer = fork.channel().readLine();
    const std::string failure = fork.end();
    return answer ? parseJson(*answer) : Record{{"error", failure}};
}

} // namespace

LevelTrial::LevelTrial(const BotOptions& options, const Lexicon& lexicon)
    : options_(options), lexicon_(lexicon), driver_(hostOptions(options))
{
    // Set before the start, because the launch goes by it.
    Store::open("ormelin_000")->set(States::USER_DATA_MAX_LEVEL, QUIET_MAP_LEVEL);
    driver_.start();
    driver_.wait(LAUNCH_SECONDS);
}

Value LevelTrial::run(int level)
{
    // Both steps share one fork, so the plays find the window open, and the next level finds the
    // game without it.
    const Value line = inFork([&] {
        openDetail(level);
        return playRepeatedly(level);
    });
    // A text under "error" means that the level's own fork failed, not one of its plays. It is put
    // into the list "errors", the one place where the caller looks.
    return line["error"].isText() ? Record{{"level", level}, {"errors", List{line["error"]}}} : line;
}

void LevelTrial::openDetail(int level)
{
    if (!options_.levelFolder.empty()) {
        // Level 7 gives the name level_007, read from level_007.json in the folder.
        const std::string name = fmt::format("level_{:03}", level);
        const auto file = readFile(options_.levelFolder / (name + ".json"));
        velloqengine::ResourceManager::getInstance().store(name, parseJson(file.value_or("")));
    }
    States::setData(States::USER_DATA_MAX_LEVEL, level);
    UserDataController::profile().setMaxLevel(level);
    // The map stays where it is, so the level is listed here, as its section would do.
    LevelController::getInstance().setData(List{Record{{"id", std::to_string(level)}, {"number", level}}});
    LevelController::getInstance().showDetail(std::to_string(level));
    driver_.wait(WINDOW_SECONDS);
}

Value LevelTrial::playRepeatedly(int level)
{
    List results;
    List errors;
    std::array<int, 4> stars{};
    int wins = 0;
    int plays = 0;
    // Made from the seed and the level alone, so a level's plays do not depend on which other
    // levels run or in which job. Without the factor, a seed equal to the level would cancel out
    // to 0.
    Random seeds(Random(options_.seed).next() ^ Random(level).next() * 3);
    for (bool isEnough = false; plays < options_.plays && !isEnough;) {
        // The seed is drawn here, in the parent. Drawn inside the fork, it would advance only the
        // fork's copy of the generator, and every play would get the same one.
        const Value result = inFork([this, seed = seeds.next()] { return play(seed); });
        ++plays;
        if (result["error"].isText()) {
            errors.emplace_back(fmt::format("play {}: {}", plays, result["error"].toText()));
            // A failed play has been counted in plays, but adds no result, win or stars.
            continue;
        }
        results.push_back(result);
        if (result["won"] == true) {
            ++wins;
            // Element n counts the wins with n stars; at throws for a number outside 0 to 3.
            ++stars.at(result["stars"].toInt());
            // With enoughStars 2 and plays 10, a loss, a win with 1 star and a win with 2 stars
            // end the loop after three plays.
            isEnough = options_.enoughStars && result["stars"].toInt() >= *options_.enoughStars;
        }
    }

    Value line = Record{{"level", level}, {"plays", plays}, {"wins", wins}};
    line.set("stars", List(stars.begin(), stars.end()));
    if (options_.listsPlays) {
        line.set("results", results);
    }
    if (!errors.empty()) {
        line.set("errors", errors);
    }
    return line;
}

Value LevelTrial::play(uint64_t seed)
{
    Random::shared() = Random(seed);
    const LevelController& levels = LevelController::getInstance();
    driver_.tapWhenReady("$play");
    driver_.waitUntil([&] { return levels.view != nullptr; });
    const auto glances = options_.isStrong ? std::nullopt : std::optional(Player::CASUAL_GLANCES);
    // The player's seed is the complement of the game's, so the two do not start from the same
    // number.
    Player player(driver_, lexicon_, glances, ~seed);
    const bool isWon = player.playToTheEnd();

    const LevelModel& level = *levels.currLevelModel;
    double progress = 1;
    for (const LevelGoalModel& goal : level.vGoals) {
        // The goal that is furthest behind decides: 3 of 10 and 5 of 5 give 0.3. It stays at 1
        // without goals, and a goal passed by far cannot raise it.
        progress = std::min(progress, static_cast<double>(goal.current) / goal.amount);
    }
    // The moves left are paid out, and count for the stars.
    if (isWon && !driver_.waitUntil([&] { return !levels.view; }, END_BONUS_SECONDS)) {
        throw std::runtime_error("the level is won, and stays on the screen");
    }
    // An error the driver has collected fails even a play that reached its end; the first one is
    // reported.
    if (!driver_.errors().empty()) {
        throw std::runtime_error(driver_.errors().front());
    }
    // Built after the wait above, so that points and stars include the bonus.
    return Record{{"won", isWon},           {"moves", player.moves()}, {"points", level.currentPoints},
                  {"stars", level.stars()}, {"progress", progress},    {"bomb", level.bombExploded}};
}

} // namespace drive::bot
