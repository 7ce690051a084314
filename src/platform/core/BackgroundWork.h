#pragma once

#include <exception>
#include <future>
#include <thread>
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

    // Runs the call on a thread of its own, counted from now until its result or its failure is ready. Letting go of
    // the future does not wait for the thread.
    template <class Call>
    static std::future<std::invoke_result_t<Call>> async(Call call)
    {
        using Result = std::invoke_result_t<Call>;
        std::promise<Result> promise;
        auto future = promise.get_future();
        begin();
        try {
            std::thread([call = std::move(call), promise = std::move(promise)]() mutable {
                {
                    // Let go of with the call's own captures before the work counts as ended.
                    Call owned = std::move(call);
                    std::promise<Result> handed = std::move(promise);
                    try {
                        if constexpr (std::is_void_v<Result>) {
                            owned();
                            handed.set_value();
                        } else {
                            handed.set_value(owned());
                        }
                    } catch (...) {
                        handed.set_exception(std::current_exception());
                    }
                }
                end();
            }).detach();
        } catch (...) {
            end();
            throw;
        }
        return future;
    }
};

} // namespace platform
