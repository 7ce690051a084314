/*
 * Checks tweens, delayed calls and intervals by moving time forward by hand and looking at the
 * node's properties and at the order of callbacks. Each callback appends its word to one shared
 * string, so a single comparison shows what fired, in what order and how often.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Node.h"
#include "support/Time.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace support;

namespace {

struct TweenTest : testing::Test, Owner {
    Callback<> note(const std::string& word)
    {
        // The word is captured by copy, since the callback runs after note() has returned.
        return {this, [this, word] { heard += word; }};
    }

    std::shared_ptr<Node> node = std::make_shared<Node>();
    std::string heard;
};

TEST_F(TweenTest, CallsFireByDueTimeThenBySchedulingAndNeverInTheirOwnPass)
{
    delayedCall(0.3, note("d"));
    Tween::to(this, node, 0.2).x(1).onComplete(note("b"));
    delayedCall(0.2, note("c"));
    delayedCall(0.1, {this, [this] {
                          heard += "a";
                          // Scheduled during the pass, so even with no delay it waits for the next
                          // one: "e" is missing from the first check.
                          delayedCall(0, note("e"));
                      }});
    delayedCall(0.15, note("cancelled")).cancel();
    Clock::step(1'000'000);
    Frames::run();
    EXPECT_EQ(heard, "abcd");

    delayedCall(1.0 / 60, note("f"));
    // 15 ms is short of the 16.7 ms asked for, yet "f" is expected: a call may fire slightly
    // early.
    Clock::step(15'000);
    Frames::run();
    EXPECT_EQ(heard, "abcdef");
}

TEST_F(TweenTest, PauseAllHoldsOnlyWhatExistsAndNoRuntimeTimer)
{
    Tween::to(this, node, 1).x(60).ease(ease::linear);
    delayedCall(1, note("old "));
    setInterval(1000, note("tick "));
    runSeconds(0.5);
    Tween::pauseAll();
    delayedCall(1, note("new "));
    runSeconds(2);
    EXPECT_EQ(heard, "tick new tick ");
    EXPECT_NEAR(node->x(), 30, 0.01);

    Tween::resumeAll();
    // "old" had half its second left when paused; the interval, never held, ticks at 1, 2 and 3 s.
    runSeconds(0.5);
    EXPECT_EQ(heard, "tick new tick tick old ");
    EXPECT_EQ(node->x(), 60);
}

TEST_F(TweenTest, ToStartsFromTheValueAfterItsDelayAndFromAppliesAtOnce)
{
    Tween::to(this, node, 1).x(0.3).delay(0.5);
    Tween::from(this, node, 1).y(-80).delay(0.5).ease(ease::elasticOut(1));
    EXPECT_EQ(node->position(), (Point{0, -80}));
    runSeconds(0.25);
    node->setX(100.3);
    runSeconds(0.75);
    // Halfway, the default ease leaves a quarter of the way: 0.3 + 100 * 0.25 = 25.3.
    EXPECT_NEAR(node->x(), 25.3, 0.01);
    runSeconds(0.5);
    EXPECT_EQ(node->position(), (Point{0.3, 0}));
    EXPECT_FALSE(Tween::isTweening(node));
}

TEST_F(TweenTest, ALaterTweenTakesOverAndAKilledOneNeverCompletes)
{
    Tween::to(this, node, 1).x(100).onComplete(note("first"));
    Tween::to(this, node, 1).x(-5).delay(0.5).onComplete(note("second"));
    runSeconds(0.4);
    // The second tween is still in its delay, so the first one moves x until 0.5 s.
    EXPECT_GT(node->x(), 50);
    runSeconds(2);
    EXPECT_EQ(node->x(), -5);

    Tween::to(this, node, 1).alpha(0).onComplete(note("killed"));
    runSeconds(0.5);
    Tween::killTweensOf(node);
    runSeconds(1);
    EXPECT_NEAR(node->alpha(), 0.25, 0.001);
    EXPECT_EQ(heard, "second");
}

TEST_F(TweenTest, ACurvePassesThroughItsMiddlePointAndAYoyoComesBack)
{
    Tween::to(this, node, 1).curve({10, -50}, {100, 0}).ease(ease::linear).yoyo(1).onComplete(note("back"));
    runSeconds(0.5);
    EXPECT_NEAR((node->position() - Point{10, -50}).length(), 0, 0.01);
    runSeconds(0.5);
    EXPECT_NEAR(node->x(), 100, 0.01);
    runSeconds(1);
    EXPECT_EQ(node->position(), Point{});
    EXPECT_EQ(heard, "back");
}

} // namespace
