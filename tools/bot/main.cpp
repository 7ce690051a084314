/*
 * Plays the chosen levels in several child processes and prints one line of JSON for each, in the
 * order of the options. The jobs deal the levels out by index and the parent reads from them in
 * the same rotation, so the order holds without sorting. Lexicon, art and sounds are loaded before
 * the jobs fork, which then inherit them. The exit status is a failure when a line lists errors or
 * something throws.
 */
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
        // With 3 of 12 done the bar has 3 * 40 / 12 = 10 signs. The caller keeps total above 0.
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

// The jobs take the levels in turn.
bool playLevels(const bot::BotOptions& options)
{
    const auto lexicon = (options.isStrong ? bot::Lexicon::whole : bot::Lexicon::common)(options.language);
    readArtAndSounds();
    const size_t total = options.levels.size();
    const size_t jobCount = std::min<size_t>(options.jobs, total);
    // A deque builds each process in place and never moves it, which a ChildProcess would not
    // allow.
    std::deque<ChildProcess> jobs;
    for (size_t first = 0; first < jobCount; ++first) {
        jobs.emplace_back([&](ChildProcess::Channel& channel) {
            bot::LevelTrial trial(options, lexicon);
            // With 5 levels and 2 jobs, job 0 takes indices 0, 2 and 4, and job 1 takes 1 and 3.
            // The reading loop below relies on this split.
            for (size_t index = first; index < total; index += jobCount) {
                channel.writeLine(toJson(trial.run(options.levels[index])));
            }
            return EXIT_SUCCESS;
        });
    }

    bool isSound = true;
    for (size_t done = 0; done < total; ++done) {
        showProgress(done, total);
        ChildProcess& job = jobs[done % jobCount];
        const auto line = job.channel().readLine();
        // Equal numbers wipe the bar, so that the result does not land behind it on a terminal.
        showProgress(total, total);
        if (!line) {
            throw std::runtime_error("the game did not launch: " + job.end());
        }
        fmt::print("{}\n", *line);
        std::fflush(stdout);
        isSound &= parseJson(*line)["errors"].size() == 0;
    }
    for (ChildProcess& job : jobs) {
        job.end();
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
