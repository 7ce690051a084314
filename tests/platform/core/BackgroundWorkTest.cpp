#include "platform/core/BackgroundWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace platform;

namespace {

// A result that takes its time to be handed over, as a large one may.
struct SlowToMove {
    int value = 0;
    explicit SlowToMove(int value) : value(value) {}
    SlowToMove(SlowToMove&& other) noexcept : value(other.value)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    SlowToMove& operator=(SlowToMove&&) = delete;
    SlowToMove(const SlowToMove&) = delete;
    SlowToMove& operator=(const SlowToMove&) = delete;
    ~SlowToMove() = default;
};

template <class Result>
bool isReady(const std::future<Result>& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Whoever waits for the background work, as a headless frame does, then finds its results ready: a stepped run must
// not depend on how fast the threads hand them over.
TEST(BackgroundWork, AResultIsReadyOnceItsWorkHasEnded)
{
    auto value = BackgroundWork::async([] { return SlowToMove(7); });
    auto failure = BackgroundWork::async([]() -> int { throw std::runtime_error("unreadable"); });
    bool ran = false;
    auto nothing = BackgroundWork::async([&ran] { ran = true; });
    BackgroundWork::waitForAll();
    EXPECT_FALSE(BackgroundWork::isRunning());

    ASSERT_TRUE(isReady(value));
    EXPECT_EQ(value.get().value, 7);
    ASSERT_TRUE(isReady(failure));
    EXPECT_THROW(failure.get(), std::runtime_error);
    ASSERT_TRUE(isReady(nothing));
    nothing.get();
    EXPECT_TRUE(ran);
}

} // namespace
