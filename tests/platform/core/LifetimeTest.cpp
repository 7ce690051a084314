/*
 * Checks that callbacks live no longer than their owner, whichever mechanism holds them: signals,
 * posts, intervals, delays, conditions or tweens. A callback names an Owner, or a Scope inside
 * one, and goes dead when that owner is destroyed or drops its callbacks. The signal tests change
 * the listeners, and even destroy the signal, in the middle of an emission. The last test lets a
 * callback throw and expects the frame to carry on.
 */
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"
#include "support/ReportedErrors.h"
#include "support/Time.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace support;
using testing::ElementsAre;

namespace {

struct Counter : Owner {
    void count() { ++calls; }
    void add(int amount) { calls += amount; }

    int calls = 0;
    // A scope is an owner in its own right, tied to its holder: callbacks made on it can be
    // dropped without touching the holder's own.
    Scope step{this};
};

TEST(Lifetime, EverythingPendingEndsWithItsOwner)
{
    Signal<int> signal;
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    const Callback<> callback{owner.get(), [&] { ++calls; }};
    signal.add(callback);
    post(callback);
    setInterval(10, callback);
    delayedCall(0.1, callback);
    // The condition reads through owner, which is null after the reset, so it must not be
    // evaluated once the callback's owner is gone.
    callWhen([&] { return owner->calls > 0; }, callback);
    // The setter writes through a raw pointer that would dangle if the tween outlived its target.
    // Its completion belongs to the program's owner, so it would still count if only the target's
    // callbacks were dropped and the tween ran on.
    Tween::count(owner.get(), 0, 9, 0.2, [raw = owner.get()](double value) {
        raw->calls = int(value);
    }).onComplete({programOwner(), [&] { ++calls; }});

    owner.reset();
    signal.emit(1);
    runSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST(Lifetime, AnOwnerOutlivesTheCallbackThatLetsGoOfIt)
{
    for (const bool throughScope : {false, true}) {
        auto holder = std::make_shared<Counter>();
        const std::weak_ptr<Counter> watcher = holder;
        Counter* counter = holder.get();
        // On the second pass the callback belongs to the scope inside the counter, and that too
        // must keep the whole counter alive during the call.
        const Owner* owner = throughScope ? static_cast<Owner*>(&counter->step) : counter;
        delayedCall(0, {owner, [&] {
                            // This lets go of the last shared pointer the test holds, and the next
                            // line drops the very callback that is running. The counter must still
                            // be usable until the callback returns, and be gone after the frame.
                            holder.reset();
                            counter->dropCallbacks();
                            counter->count();
                            EXPECT_FALSE(watcher.expired());
                        }});
        runFrames();
        EXPECT_TRUE(watcher.expired());
    }
}

TEST(Lifetime, AnOwnerHearsNothingWhileItsDestructorRuns)
{
    struct Noisy : Counter {
        // The Owner base is still intact while this body runs, so the silence cannot depend on the
        // base's destructor having run.
        ~Noisy() override { signal->emit(); }
        Signal<>* signal = nullptr;
    };
    Signal<> signal;
    auto noisy = std::make_shared<Noisy>();
    noisy->signal = &signal;
    signal.add({noisy.get(), [] { FAIL(); }});
    noisy.reset();
}

TEST(Lifetime, AScopeIsDroppedAloneOrWithItsHolder)
{
    Counter counter;
    const Callback<> own{&counter, &Counter::count};
    const Callback<> first{&counter.step, [] {}};
    counter.step.dropCallbacks();
    // Dropping affects the callbacks made so far, not later ones: this one works, until the holder
    // drops its own and takes the scope's along.
    const Callback<> second{&counter.step, [] {}};
    EXPECT_TRUE(own && !first && second);

    counter.dropCallbacks();
    const Callback<> third{&counter.step, [] {}};
    EXPECT_TRUE(!own && !second && third);
}

TEST(Signal, AMethodIsListedOnceAndRemovedByName)
{
    Counter counter;
    Counter other;
    Signal<int> signal;
    signal.add({&counter, &Counter::add});
    signal.add({&counter, &Counter::add});
    signal.add({&counter, &Counter::count});
    signal.add({&other, &Counter::add});
    signal.emit(10);
    // Listing the method twice counts once: 10 from add and 1 from count make 11, not 21. After
    // add is removed, the second emission brings only the 1.
    EXPECT_EQ(counter.calls, 11);

    EXPECT_TRUE(signal.remove({&counter, &Counter::add}));
    EXPECT_FALSE(signal.remove({&counter, &Counter::add}));
    signal.emit(10);
    EXPECT_EQ(counter.calls, 12);
    EXPECT_EQ(other.calls, 20);
}

TEST(Signal, SurvivesChangesAndItsOwnEndDuringAnEmission)
{
    Counter removed;
    Counter added;
    Counter kept;
    auto signal = std::make_unique<Signal<>>();
    signal->add({&kept, [&] {
                     signal->remove({&removed, &Counter::count});
                     signal->add({&added, &Counter::count});
                 }});
    signal->add({&removed, &Counter::count});
    signal->add({&kept, &Counter::count});
    signal->add({&kept, [&] { signal.reset(); }});
    // This listener comes after the signal's end and must not run. Together with the method
    // removed before its turn, that leaves removed at 0, while kept was counted once, before the
    // end.
    signal->add({&removed, [&] { removed.count(); }});
    signal->emit();
    EXPECT_THAT((std::vector{removed.calls, added.calls, kept.calls}), ElementsAre(0, 0, 1));
}

TEST(Errors, AnExceptionIsReportedWithoutSecretsAndTheFrameGoesOn)
{
    ReportedErrors errors;
    Counter counter;
    delayedCall(0, {&counter, [] { throw std::runtime_error(R"({"access_token":"a b"} /?access_token=xyz&id=1)"); }});
    delayedCall(0, Callback<int>(&counter, &Counter::add).with(5));
    runFrames();
    // Both forms of the token are masked: the quoted one up to its closing quote, space included,
    // and the one in the query up to the ampersand.
    EXPECT_THAT(errors.messages, ElementsAre(R"({"access_token":"***"} /?access_token=***&id=1)"));
    EXPECT_EQ(counter.calls, 5);
}

} // namespace
