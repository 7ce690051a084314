/*
 * Plays the game with random script lines and stops at the first finding. After setUp(), run()
 * loops: whims_ chooses lines from the last glance, step() prints and runs them, and look() takes
 * and checks a new glance. A finding travels as std::runtime_error up to run(), which reports it
 * with the seed and the step. Standard output is itself a script, so a line that acts on the game
 * has to be printed there as well as run.
 */
#include "drive/monkey/Monkey.h"

#include "ormelin/data/user/HeartUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <iostream>

namespace drive {

using namespace platform;

namespace {

constexpr uint64_t STEPS_BETWEEN_RETURNS = 150;
constexpr uint64_t STEPS_BETWEEN_DIGESTS = 100;
constexpr StageSize DEFAULT_SIZE{480, 800};
constexpr int TRIES_TO_RETURN = 80;

// The map's levels or the level's controls can be touched.
bool isPlayable(const Glance& glance)
{
    // In a level one of the two controls is enough, even with a window open; on the map an open
    // window rules it out.
    if (glance.isInLevel()) {
        return glance.offers("play") || glance.offers("change");
    }
    return glance.screen == "map" && glance.windows.empty() && glance.offers("gold");
}

} // namespace

Monkey::Monkey(const DriveOptions& options)
    : options_(options), runner_(options), whims_(options.seed, options.size.value_or(DEFAULT_SIZE))
{
}

int Monkey::run()
{
    uint64_t steps = 0;
    try {
        std::cout << "# To repeat this run, give this script to ormelin-drive with the same options, less --monkey.\n";
        // What a replay takes from the script itself.
        std::cout << fmt::format("# options: --seed {}{}\n", options_.seed, options_.drawsPixels ? "" : " --no-pixels");
        setUp();
        while (steps < *options_.monkeySteps) {
            ++steps;
            step(whims_.next(glance_));
            // At step 300 both conditions hold, and the return comes first, so the digest
            // describes the state after it. The steps that bringBack() makes are not counted.
            if (steps % STEPS_BETWEEN_RETURNS == 0) {
                bringBack();
            }
            if (steps % STEPS_BETWEEN_DIGESTS == 0) {
                writeDigest(steps);
            }
        }
        bringBack();
        insistOn("stop");
    } catch (const std::runtime_error& finding) {
        fmt::print(stderr, "ormelin-drive: seed {}, step {}: {}\n", options_.seed, steps, finding.what());
        return EXIT_FAILURE;
    }
    std::cout << "# " << steps << " steps, and nothing found." << std::endl;
    return EXIT_SUCCESS;
}

void Monkey::setUp()
{
    // Written as it was named, so that a run kept in the current folder can be repeated from the folder it lies in.
    if (!options_.script.empty()) {
        std::cout << fmt::format("include \"{}\"", options_.script) << std::endl;
        // Run without being printed, since the line above already put the include in the output.
        ask(fmt::format("include \"{}\"", std::filesystem::absolute(options_.script).string()));
    } else if (options_.serverUrl.empty()) {
        insistOn("server start");
    }
    // The included script may have launched the game already.
    if (!runner_.isLaunched()) {
        insistOn("start");
    }
    look();
}

void Monkey::step(const Whims::Lines& lines)
{
    for (const std::string& line : lines) {
        // Flushed before the line runs, so the output holds it even if the process dies on it.
        std::cout << line << std::endl;
        // A command may well fail, as a finger may miss; the process may not.
        const Value answer = runner_.run(line);
        if (!answer["ok"].toBool() && !runner_.isLaunched()) {
            throw std::runtime_error(answer["error"].toText());
        }
    }
    look();
    // The restart is a step of its own, so it is printed and followed by a fresh look, and this
    // repeats while the game is found exited.
    if (glance_.hasExited) {
        step({"restart"});
    }
}

void Monkey::bringBack()
{
    // Calm comes first, so that failures asked for earlier do not block the way back. Up to 80
    // ways out are then tried, with a check before each and one after the last.
    step(Whims::calm());
    for (int tries = 0; !isPlayable(glance_); ++tries) {
        if (tries == TRIES_TO_RETURN) {
            throw std::runtime_error(fmt::format("no way leads back from screen \"{}\"{}; windows: {}; buttons: {}",
                                                 glance_.screen, glance_.isBusy ? ", busy" : "",
                                                 text::join(glance_.windows, " "), text::join(glance_.buttons, " ")));
        }
        step(whims_.wayOut(glance_));
    }
}

// A replay of the output compares it, and tells where the run went another way.
void Monkey::writeDigest(uint64_t steps)
{
    // The digest line is printed but not run here.
    std::cout << fmt::format("digest {} {}", steps, toJson(ask("state digest")["value"])) << std::endl;
}

void Monkey::look()
{
    glance_ = Glance::take([this](const std::string& line) { return ask(line); });
    if (!glance_.errors.empty()) {
        throw std::runtime_error("the game reported: " + glance_.errors.front());
    }
    if (glance_.lives < 0 || glance_.lives > ormelin::HeartUtil::MAX_HEARTS) {
        throw std::runtime_error(fmt::format("the player has {} lives", glance_.lives));
    }
    // Each look has to reach the audit: a glance left out would merge two changes of gold into
    // one.
    audit_.check(glance_);
}

void Monkey::insistOn(const std::string& line)
{
    std::cout << line << std::endl;
    ask(line);
}

Value Monkey::ask(const std::string& line)
{
    // Here a failed command is a finding, whereas step() lets one pass while the game is still
    // launched.
    Value answer = runner_.run(line);
    if (!answer["ok"].toBool()) {
        throw std::runtime_error(answer["error"].toText());
    }
    return answer;
}

} // namespace drive
