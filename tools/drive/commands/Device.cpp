// Starting the game, time, touches and device events.

#include "platform/services/Device.h"

#include "drive/Session.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/host/Application.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace drive {

using namespace platform;

namespace {

// The game gets a frame to react to an event, as it would in a window.
template <class Event>
auto deviceEvent(Event event)
{
    // Wraps a function of host and words into a command of session and words. The event is copied
    // into the command, which outlives this call. Before the game has started the event is still
    // delivered, but no frame is run.
    return [event](Session& session, const Arguments& words) {
        event(session.driver.host(), words);
        if (session.driver.isStarted()) {
            session.driver.runFrames();
        }
    };
}

void start(Session& session, const Arguments&)
{
    // The game reads a level's file only when the resource cache lacks it.
    for (const auto& [id, file] : session.options.levelFiles) {
        // The key has the number padded to three digits, so level 7 is stored as "level_007". This
        // has to come before the driver starts the game, or the game could look for a level that
        // is not yet in the cache.
        velloqengine::ResourceManager::getInstance().store(fmt::format("level_{:03}", id),
                                                           parseJson(readFile(file).value_or("")));
    }
    session.driver.start();
    session.driver.runFrames();
}

void wait(Session& session, const Arguments& words)
{
    words.require(1);
    session.driver.wait(words.seconds(0));
}

void clock(Session&, const Arguments& words)
{
    words.require(1);
    // The seconds are multiplied before they become an integer, so fractions count: 1.5 shifts the
    // clock by 1500 milliseconds.
    Clock::shiftWall(toInt64(words.number(0) * 1000));
}

void tap(Session& session, const Arguments& words)
{
    // The number of words decides what is meant: one is the name of a button, two are the
    // coordinates of a point.
    words.require(1, 2);
    if (words.count() == 1) {
        session.driver.tap(words.text(0));
    } else {
        session.driver.tap(words.point(0));
    }
}

void press(Session& session, const Arguments& words)
{
    words.require(1, 2);
    // Unlike "tap" with a name, this gives the button time to become ready, by default the
    // driver's usual patience.
    session.driver.tapWhenReady(words.text(0), words.count() > 1 ? words.seconds(1) : Driver::DEFAULT_PATIENCE);
}

void drag(Session& session, const Arguments& words)
{
    words.require(4);
    // A point takes up two words, so the second one starts at word 2.
    session.driver.drag(words.point(0), words.point(2));
}

// One step of a gesture for each command, so a script can do other things between them. The
// coordinates are required for "up" as well. Nothing here remembers whether the finger is down;
// the order of the steps is up to the script.
void finger(Host& host, const Arguments& words)
{
    words.require(3);
    const std::string& step = words.word(0);
    if (step == "down") {
        host.press(words.point(1));
    } else if (step == "move") {
        host.move(words.point(1));
    } else if (step == "up") {
        host.release(words.point(1));
    } else {
        throw BadUsage();
    }
}

void link(Host& host, const Arguments& words)
{
    words.require(1);
    host.openLink(words.text(0));
}

void online(Host&, const Arguments& words)
{
    // The count is tested first, so the word is read only when it is there.
    if (words.count() != 1 || (words.word(0) != "on" && words.word(0) != "off")) {
        throw BadUsage();
    }
    setDeviceOnline(words.word(0) == "on");
}

void shot(Session& session, const Arguments& words)
{
    words.require(1);
    session.driver.saveShot(words.text(0));
}

// Only the entries wrapped in deviceEvent get its frame afterwards. Those functions take the host,
// even where they have no use for it, because the wrapper passes it; the others take the session.
const Command COMMANDS[] = {
    {"start", "", start},
    {"wait", "SECONDS", wait},
    {"clock", "SECONDS", clock},
    {"tap", "X Y | NAME", tap},
    {"press", "NAME [SECONDS]", press},
    {"drag", "X1 Y1 X2 Y2", drag},
    {"finger", "down|move|up X Y", deviceEvent(finger)},
    {"back", "", deviceEvent([](Host& host, auto&) { host.pressBack(); })},
    {"background", "", deviceEvent([](Host& host, auto&) { host.setInBackground(true); })},
    {"foreground", "", deviceEvent([](Host& host, auto&) { host.setInBackground(false); })},
    {"link", "URL", deviceEvent(link)},
    {"online", "on|off", deviceEvent(online)},
    {"sandbox", "SERVICE ...",
     [](Session&, const Arguments& words) { return runSandboxCommand(words.texts()).record(); }},
    {"shot", "FILE.png", shot},
};

// "exited" asks whether there is an exit status at all, so a status of 0 counts as well.
const StateField FIELDS[] = {
    {"exited", [](Session&) { return Application::instance().exitStatus().has_value(); }},
    {"now", [](Session&) { return Date::now().toText(); }},
};

} // namespace

} // namespace drive
