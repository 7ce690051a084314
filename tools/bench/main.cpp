/*
 * Runs the four scenes in turn and prints one line of JSON with their figures. The result is
 * printed only after all scenes are done, so one that throws leaves just a message on standard
 * error and a failing exit status.
 */
#include "bench/Scenes.h"
#include "platform/host/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace {

// Sorts its own copy and picks by index: of 200 times it takes number 198 counted from 0, the
// second largest. An empty list makes at() throw, which main reports.
double percentile99(bench::Times times)
{
    std::ranges::sort(times);
    return times.at(times.size() * 99 / 100);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        bool showsSteps = false;
        platform::CommandLine commandLine("ormelin-bench", "Measures the game's speed, and prints milliseconds.");
        commandLine.addFlag("--steps", "List each step's worst time on standard error", showsSteps);
        if (const auto status = commandLine.parse({argv + 1, argv + argc})) {
            return *status;
        }
        const bench::Times start = bench::startUp(showsSteps);
        const double frame = percentile99(bench::dragOnFullBoard(showsSteps));
        const double wordCheck = percentile99(bench::checkWords(showsSteps));
        const double worstFrame = std::ranges::max(bench::tour(showsSteps));
        // Doubled braces print as single ones. The launch figure is the sum of all its times.
        fmt::print(R"({{"frame_p99": {:.3f}, "worst_frame": {:.3f}, "word_check_p99": {:.3f}, )"
                   R"("start_to_first_screen": {:.3f}}})"
                   "\n",
                   frame, worstFrame, wordCheck, std::accumulate(start.begin(), start.end(), 0.0));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
