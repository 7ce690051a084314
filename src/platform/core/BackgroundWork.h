#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace platform {

// Counts the work that the program has begun on other threads. The process waits for it to end before it goes, as work
// must not outlive the files' folder and the libraries that it reads with; and a headless host waits for it before each
// frame, so that a run on a stepped clock does not depend on how fast the other threads are.
struct BackgroundWork {
    // Each begin() is followed by one end(), from any thread, also when the work fails.
    static void begin();
    static void end();

    // Until nothing that has begun is running.
    static void waitForAll();

    // Whether work that has begun is still running.
    static bool isRunning();

    // Runs the call on a thread of its own, counted from now until it has returned or thrown.
    template <class Call>
    static std::future<std::invoke_result_t<Call>> async(Call call)
    {
        begin();
        try {
            return std::async(std::launch::async, [call = std::move(call)]() mutable {
                struct Ending {
                    ~Ending() { end(); }
                } ending;
                return call();
            });
        } catch (...) {
            end();
            throw;
        }
    }
};

} // namespace platform
