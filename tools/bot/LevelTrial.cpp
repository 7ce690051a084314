#include "bot/LevelTrial.h"

#include "drive/ChildProcess.h"
#include "drive/bot/Player.h"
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

constexpr double LAUNCH_SECONDS = 8;
constexpr double WINDOW_SECONDS = 4;
constexpr double END_BONUS_SECONDS = 120;

HeadlessOptions hostOptions(const BotOptions& options)
{
    HeadlessOptions host;
    host.language = options.language;
    host.drawsPixels = false;
    return host;
}

} // namespace

LevelTrial::LevelTrial(const BotOptions& options, const Lexicon& lexicon, int level)
    : options_(options), lexicon_(lexicon), level_(level), driver_(hostOptions(options))
{
}

Value LevelTrial::run()
{
    launch();
    List results;
    List errors;
    std::array<int, 4> stars{};
    int wins = 0;
    int plays = 0;
    for (bool isEnough = false; plays < options_.plays && !isEnough;) {
        const Value result = playInFork(plays++);
        if (result["error"].isText()) {
            errors.push_back(result["error"]);
            continue;
        }
        results.push_back(result);
        if (result["won"] == true) {
            ++wins;
            ++stars.at(result["stars"].toInt());
            isEnough = options_.enoughStars && result["stars"].toInt() >= *options_.enoughStars;
        }
    }

    Value line = Record{{"level", level_}, {"plays", plays}, {"wins", wins}};
    line.set("stars", List(stars.begin(), stars.end()));
    if (options_.listsPlays) {
        line.set("results", results);
    }
    if (!errors.empty()) {
        line.set("errors", errors);
    }
    return line;
}

void LevelTrial::launch()
{
    if (!options_.levelFolder.empty()) {
        const std::string name = fmt::format("level_{:03}", level_);
        const auto file = readFile(options_.levelFolder / (name + ".json"));
        velloqengine::ResourceManager::getInstance().store(name, parseJson(file.value_or("")));
    }
    const auto store = Store::open("ormelin_000");
    if (level_ > 1) {
        store->set(States::USER_DATA_MAX_LEVEL, level_);
        store->set(States::MAP_CURRENT_SECTION_ID, std::to_string(LevelData::sectionOf(level_)));
    }
    driver_.start();
    driver_.wait(LAUNCH_SECONDS);
    // A new player is taken straight into the first level.
    if (!LevelController::getInstance().view) {
        openDetail();
    }
    // A fork has none of its parent's threads.
    Store::syncAll();
}

void LevelTrial::openDetail()
{
    if (std::ranges::count(driver_.windows(), "DailyRewardView") > 0) {
        driver_.tapWhenReady("$button");
        driver_.wait(WINDOW_SECONDS);
    }
    LevelController::getInstance().showDetail(std::to_string(level_));
    driver_.wait(WINDOW_SECONDS);
}

Value LevelTrial::playInFork(int index)
{
    const uint64_t seed = Random(Random(Random(options_.seed).next() + level_).next() + index).next();
    ChildProcess fork([&](ChildProcess::Channel& channel) -> int {
        try {
            channel.writeLine(toJson(play(seed)));
        } catch (const std::exception& error) {
            channel.writeLine(toJson(Record{{"error", fmt::format("play {}: {}", index + 1, error.what())}}));
        }
        // The data folder is the parent's to close.
        std::_Exit(EXIT_SUCCESS);
    });
    const auto answer = fork.channel().readLine();
    const std::string failure = fork.end();
    return answer ? parseJson(*answer) : Record{{"error", fmt::format("play {}: {}", index + 1, failure)}};
}

Value LevelTrial::play(uint64_t seed)
{
    Random::shared() = Random(seed);
    const LevelController& levels = LevelController::getInstance();
    if (!levels.view) {
        driver_.tapWhenReady("$play");
        driver_.waitUntil([&] { return levels.view != nullptr; });
    }
    const auto glances = options_.isStrong ? std::nullopt : std::optional(Player::CASUAL_GLANCES);
    Player player(driver_, lexicon_, {.glances = glances}, ~seed);
    const bool isWon = player.playToTheEnd();

    const LevelModel& level = *levels.currLevelModel;
    double progress = 1;
    for (const LevelGoalModel& goal : level.vGoals) {
        progress = std::min(progress, static_cast<double>(goal.current) / goal.amount);
    }
    // The moves left are paid out, and count for the stars.
    if (isWon && !driver_.waitUntil([&] { return !levels.view; }, END_BONUS_SECONDS)) {
        throw std::runtime_error("the level is won, and stays on the screen");
    }
    if (!driver_.errors().empty()) {
        throw std::runtime_error(driver_.errors().front());
    }
    return Record{{"won", isWon},           {"moves", player.moves()}, {"points", level.currentPoints},
                  {"stars", level.stars()}, {"progress", progress},    {"bomb", level.bombExploded}};
}

} // namespace drive::bot
