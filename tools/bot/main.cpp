#include "bot/LevelTrial.h"
#include "drive/ChildProcess.h"
#include "platform/audio/Sound.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/vector/ClipLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include <unistd.h>

namespace {

using namespace drive;
using namespace platform;

constexpr size_t BAR_WIDTH = 40;

void showProgress(size_t done, size_t total)
{
    if (::isatty(STDERR_FILENO)) {
        const std::string bar(done * BAR_WIDTH / total, '#');
        fmt::print(stderr, "\r\033[K{}",
                   done < total ? fmt::format("[{:<{}}] {}/{}", bar, BAR_WIDTH, done, total) : "");
    }
}

// What is read here, no fork has to read again.
void readArtAndSounds()
{
    std::ranges::for_each(vec::ClipLibrary::names(), vec::ClipLibrary::find);
    for (const auto& file : std::filesystem::directory_iterator(Paths::share() / "assets/sounds")) {
        Sound::find(file.path().stem().string());
    }
}

// Prints the trial's line. False when anything went wrong in it.
bool report(ChildProcess& trial, int level, size_t total)
{
    const auto line = trial.channel().readLine();
    const std::string failure = trial.end();
    showProgress(total, total);
    fmt::print("{}\n", line.value_or(toJson(Record{{"level", level}, {"errors", List{Value(failure)}}})));
    std::fflush(stdout);
    return line && parseJson(*line)["errors"].size() == 0;
}

bool playLevels(const bot::BotOptions& options)
{
    const auto lexicon = (options.isStrong ? bot::Lexicon::whole : bot::Lexicon::common)(options.language);
    readArtAndSounds();
    const size_t total = options.levels.size();
    std::deque<ChildProcess> trials;
    bool isSound = true;
    for (size_t done = 0; done < total; ++done) {
        while (std::ssize(trials) < options.jobs && done + trials.size() < total) {
            trials.emplace_back([&, level = options.levels[done + trials.size()]](ChildProcess::Channel& channel) {
                channel.writeLine(toJson(bot::LevelTrial(options, lexicon, level).run()));
                return EXIT_SUCCESS;
            });
        }
        showProgress(done, total);
        isSound &= report(trials.front(), options.levels[done], total);
        trials.pop_front();
    }
    return isSound;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        bot::BotOptions options;
        if (const auto status = options.parse({argv + 1, argv + argc})) {
            return *status;
        }
        return playLevels(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin-bot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
