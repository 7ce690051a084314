/*
 * Checks how long the window's loop may wait between frames. The rest is zero when something needs
 * the next frame, and otherwise lasts until the next timer is due, up to a fixed most. Time comes
 * from a clock that the tests step by hand, so waits cost no real time. After a wait the loop must
 * call Frames::catchUp before Frames::run, so that what starts in between is not charged with the
 * time waited.
 */
#include "platform/host/FrameRest.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Node.h"
#include "platform/net/Http.h"
#include "platform/tween/Tween.h"
#include "support/Time.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace support;

namespace {

constexpr int64_t MOST = FrameRest::MOST_MICROS;

// The fixture is itself the owner of the callbacks, so dropCallbacks clears whatever a case has
// started.
struct FrameRestTest : testing::Test, Owner {
    // The window's loop: after a frame it waits as long as it may, on the clock, and the frame after a wait runs at
    // once. Gives the number of frames run.
    int runLoopUntil(const std::function<bool()>& isDone, int64_t untilMicros)
    {
        int frames = 0;
        for (bool hasRested = false; !isDone() && Clock::micros() < untilMicros; ++frames) {
            // The exchange clears the flag as it reads it, so one wait is caught up with once.
            if (std::exchange(hasRested, false)) {
                Frames::catchUp();
            }
            Frames::run();
            const int64_t rest = FrameRest::micros({});
            hasRested = rest > 0;
            // Without a rest the clock still moves on by a frame; otherwise the loop would never
            // reach its time limit.
            Clock::step(hasRested ? rest : Clock::FRAME_MICROS);
        }
        return frames;
    }

    std::shared_ptr<Node> node = std::make_shared<Node>();
};

TEST_F(FrameRestTest, WaitsOnlyWhileNothingNeedsTheNextFrame)
{
    struct Case {
        std::string name;
        std::function<void(FrameRestTest&)> start;
        FrameSeen seen;
        // The rest expected, in microseconds.
        int64_t rest;
    };
    const auto nothing = [](FrameRestTest&) {};
    const std::vector<Case> cases{
        {"nothing", nothing, {}, MOST},
        {"a tween running", [](auto& test) { Tween::to(&test, test.node, 1).x(10); }, {}, 0},
        {"a tween in its delay", [](auto& test) { Tween::to(&test, test.node, 1).x(10).delay(1); }, {}, 0},
        {"a timer due in 5 ms",
         [](auto& test) {
             // Due sooner than the next frame would come, so there is nothing to wait for.
             setTimeout(5, {&test, [] {}});
         },
         {},
         0},
        {"a timer due in 50 ms",
         [](auto& test) {
             // The rest ends just when the timer is due: 50 ms are 50,000 microseconds.
             setTimeout(50, {&test, [] {}});
         },
         {},
         50'000},
        {"a timer due in 2 s",
         [](auto& test) {
             // Due later than the longest rest, so the cap applies and the loop wakes before the
             // timer does.
             setTimeout(2000, {&test, [] {}});
         },
         {},
         MOST},
        {"a timer every frame",
         [](auto& test) {
             setInterval(1, {&test, [] {}});
         },
         {},
         0},
        {"a delayed call in 70 ms",
         [](auto& test) {
             // Unlike setTimeout, delayedCall takes seconds.
             delayedCall(0.07, {&test, [] {}});
         },
         {},
         70'000},
        {"a posted call",
         [](auto& test) {
             post({&test, [] {}});
         },
         {},
         0},
        {"a transfer in flight",
         [](auto& test) {
             http::send({.url = "nowhere"}, {&test, [] {}});
         },
         {},
         0},
        {"a listener to every frame",
         [](auto& test) {
             Frames::entered().add({&test, [] {}});
         },
         {},
         0},
        {"input taken", nothing, {.tookInput = true}, 0},
        {"a frame presented", nothing, {.presented = true}, 0},
        {"in the background", nothing, {.isShownInFront = false}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Lets anything left over settle, so that the rest measured comes from this case alone.
        runFrames();
        test.start(*this);
        EXPECT_EQ(FrameRest::micros(test.seen), test.rest);

        // A transfer ends in the next frame, having no address to go to.
        dropCallbacks();
        runFrames();
    }
}

TEST_F(FrameRestTest, WorkOnAnotherThreadNeedsTheNextFrame)
{
    runFrames();
    BackgroundWork::begin();
    // Work in progress has no due time to wait for, so the loop must keep looking; the rest is
    // back as soon as the work ends, without a frame in between.
    EXPECT_EQ(FrameRest::micros({}), 0);
    BackgroundWork::end();
    EXPECT_EQ(FrameRest::micros({}), MOST);
}

TEST_F(FrameRestTest, TimersFireOnTimeAcrossWaitsAndWhatStartsAfterOneMovesByAFrame)
{
    const int64_t start = Clock::micros();
    int64_t timerFired = 0, callFired = 0;
    setTimeout(250, {this, [&] { timerFired = Clock::micros() - start; }});
    delayedCall(0.4, {this, [&] { callFired = Clock::micros() - start; }});
    // The limit of one second ends the loop even if the call never fires.
    const int frames = runLoopUntil([&] { return callFired > 0; }, start + 1'000'000);
    EXPECT_GE(timerFired, 250'000);
    // A timer fires in a frame, so it may be late by up to one frame but never early.
    EXPECT_LE(timerFired, 250'000 + Clock::FRAME_MICROS);
    EXPECT_GE(callFired, 400'000);
    EXPECT_LE(callFired, 400'000 + Clock::FRAME_MICROS);
    // At 60 a second it would have taken 24 frames.
    EXPECT_LE(frames, 8);

    // The loop waits, and input starts a tween before the next frame.
    Frames::catchUp();
    Frames::run();
    const int64_t rest = FrameRest::micros({});
    // With a shorter rest the check below could not tell a frame's movement from that of the whole
    // wait.
    ASSERT_GT(rest, Clock::FRAME_MICROS);
    Clock::step(rest);
    // Takes up the time waited before the tween exists, so that the tween's first step is a single
    // frame.
    Frames::catchUp();
    Tween::to(this, node, 1).x(60).ease(ease::linear);
    Frames::run();
    // 60 units in a second, evenly, make 1 unit in a sixtieth of a second. Had the wait been
    // counted too, the node would be further on.
    EXPECT_NEAR(node->x(), 1, 0.01);
    EXPECT_EQ(FrameRest::micros({}), 0);
}

} // namespace
