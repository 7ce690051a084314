/*
 * Checks the engine's event bus, update loop, screen switching, screen lock and analytics, for the
 * most part by what their listeners write down. Listeners, screens and the controller append to
 * one shared text, and a test compares the whole of it, so both the order and the number of calls
 * count. The engine objects are singletons that several tests share, and frames are run by hand to
 * let delayed work happen.
 */
#include "platform/vector/Stage.h"
#include "support/Time.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/analytics/AnalyticsEvents.h"
#include "velloqengine/core/LoopManager.h"
#include "velloqengine/core/MainScreenController.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/display/AbstractScreen.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

#include <gtest/gtest.h>

using namespace velloqengine;
using namespace support;

namespace {

std::string heard;

std::string takeHeard()
{
    // Empties the text as it is read, so that each check sees only what came after the one before.
    return std::exchange(heard, "");
}

struct Listener : Owner, IUpdatable {
    void onScreen(const ScreenEvent& event) { heard += event.id; }
    void update() override { heard += "u"; }
};

struct LoggingScreen : AbstractScreen {
    using AbstractScreen::AbstractScreen;

    void build() override { heard += id + ".build "; }
    // Reports the end of the transition at once, so a switch takes only the frames the engine
    // itself needs; hide does the same.
    void show(const ContainerPtr&) override { transitionInComplete(); }
    void hide() override { transitionOutComplete(); }
    void destroy() override { heard += id + ".destroy "; }
};

struct LoggingController : IMainScreen {
    void init(const ContainerPtr&, const std::shared_ptr<AbstractScreen>& screen) override
    {
        heard += screen->id + ".init ";
    }
    void hide() override { heard += "hide "; }
    // Writes nothing, so a controller's destroy never shows in the expected texts.
    void destroy() override {}
};

void broadcast(std::string_view type, std::string_view id = "")
{
    EventBroadcaster::broadcastEvent(ScreenEvent(type, id));
}

TEST(EventBroadcaster, DeliversByTypeOnceAListenerAndLetsErrorsReachTheSender)
{
    Listener listener;
    // Nobody listens yet, and the event is not kept for those who come later.
    broadcast("a", "lost");
    EventBroadcaster::addEventListener("a", {&listener, &Listener::onScreen});
    // The same listener for the same type again: it must still be called once, or the text would
    // be "nestednested".
    EventBroadcaster::addEventListener("a", {&listener, &Listener::onScreen});
    // Sends an "a" from within the delivery of a "b", so the bus has to cope with a broadcast
    // inside a broadcast.
    EventBroadcaster::addEventListener("b", {&listener, [](const ScreenEvent& event) { broadcast("a", event.id); }});
    broadcast("b", "nested");
    EXPECT_EQ(takeHeard(), "nested");

    // The listener takes a ScreenEvent but gets a plain Event; the error passes through the bus to
    // whoever sent it.
    EXPECT_THROW(EventBroadcaster::broadcastEvent(Event("a")), std::invalid_argument);
    EXPECT_TRUE(EventBroadcaster::removeEventListener("a", {&listener, &Listener::onScreen}));
    EXPECT_FALSE(EventBroadcaster::isRegistered({&listener, &Listener::onScreen}, "a"));
}

TEST(LoopManager, AfterAStopUpdatesComeBackOnlyWithANewObject)
{
    LoopManager& loop = LoopManager::getInstance();
    Listener first;
    Listener second;
    loop.start();
    loop.add(&first);
    loop.add(&first);
    runFrames(2);
    // Two frames give two updates although the object was added twice.
    EXPECT_EQ(takeHeard(), "uu");

    loop.stop();
    loop.start();
    // This object was known before the stop, so neither the start nor adding it again brings
    // updates back.
    loop.add(&first);
    runFrames();
    EXPECT_EQ(takeHeard(), "");

    // An object the loop has not seen sets the updates going again. It is added under a name that
    // the remove on the next line does not give.
    loop.add(&second, "other");
    loop.remove(&second);
    runFrames();
    EXPECT_EQ(takeHeard(), "uu");
}

TEST(Screens, TheFirstIsCurrentAtOnceALaterOneOnArrivalAndTheSameOneOnlyRestarts)
{
    LoggingController controller;
    const ScreenManager& screens = ScreenManager::getInstance();
    MainScreenController::getInstance().init(vec::Container::create());
    for (const char* id : {"map", "game"}) {
        MainScreenController::getInstance().addScreen(std::make_shared<LoggingScreen>(id), controller);
    }

    broadcast(ScreenEvent::CHANGE_SCREEN, "map");
    // No frame has run yet: with no screen to leave, the first one counts as current as soon as it
    // is asked for.
    EXPECT_EQ(screens.getCurrentScreenId(), "map");
    runFrames(3);
    EXPECT_EQ(takeHeard(), "map.build map.init ");

    broadcast(ScreenEvent::CHANGE_SCREEN, "game");
    runFrames();
    // While the switch is under way the old screen is still the current one.
    EXPECT_EQ(screens.getCurrentScreenId(), "map");
    runFrames();
    EXPECT_EQ(screens.getCurrentScreenId(), "game");
    // The new screen is built and handed to the controller before the old one is destroyed.
    EXPECT_EQ(takeHeard(), "hide game.build game.init map.destroy ");

    broadcast(ScreenEvent::CHANGE_SCREEN, "game");
    runFrames(3);
    // Asking for the current screen hides it and starts it again, with no build or destroy.
    EXPECT_EQ(takeHeard(), "hide game.init ");

    // A request in the middle of a switch waits for its end.
    broadcast(ScreenEvent::CHANGE_SCREEN, "map");
    broadcast(ScreenEvent::CHANGE_SCREEN, "game");
    runFrames(10);
    // Two whole switches, one after the other: the second hide comes only after the first switch
    // has destroyed its old screen.
    EXPECT_EQ(takeHeard(), "hide map.build map.init game.destroy hide game.build game.init map.destroy ");
}

TEST(Screens, LocksDoNotNest)
{
    const auto& stage = vec::Stage::instance();
    stage->setStageSize(480, 800);
    ScreenManager::getInstance().init(stage);
    broadcast(ScreenEvent::LOCK);
    broadcast(ScreenEvent::LOCK);
    // The far corner of a stage of 480 by 800, counted from 0; a hit there shows that the lock
    // covers the whole stage.
    EXPECT_TRUE(stage->hitTest({479, 799}));
    broadcast(ScreenEvent::UNLOCK);
    // One unlock undoes both locks.
    EXPECT_FALSE(stage->hitTest({479, 799}));
}

TEST(Analytics, ReachesTheBusLaterAndOnlyOnceTheServerClientHasStarted)
{
    Listener listener;
    EventBroadcaster::addEventListener(
        AnalyticsBridgeTrackEventEvent::TRACK_EVENT,
        {&listener, [](const AnalyticsBridgeTrackEventEvent& event) { heard += event.category; }});
    AnalyticsController& analytics = AnalyticsController::getInstance();
    analytics.trackEvent("early");
    // True stands for the development case here: the event tracked after it never reaches the bus,
    // and only the one after the call with false does.
    analytics.onServerClientStarted(true);
    analytics.trackEvent("development");
    analytics.onServerClientStarted(false);
    analytics.trackEvent("live");
    // Nothing is sent until frames run. The shared text must also be empty on entry, which holds
    // because the earlier tests take what they wrote.
    EXPECT_EQ(heard, "");
    runFrames(2);
    EXPECT_EQ(heard, "live");
}

} // namespace
