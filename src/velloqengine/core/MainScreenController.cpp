/*
 * Turns a request on the event bus into a change of screen and controller. ScreenManager does the
 * switch of the displays, while this class pairs each screen id with its controller and orders the
 * steps: outgoing controller hidden, memory released, screen switched, incoming controller
 * started. init() must come first, since the controllers are started on its root.
 */
#include "velloqengine/core/MainScreenController.h"

#include "platform/core/Frames.h"
#include "platform/core/Memory.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/display/AbstractScreen.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

namespace velloqengine {

namespace {

constexpr double MOBILE_START_DELAY = 0.2;

} // namespace

void MainScreenController::init(ContainerPtr root)
{
    root_ = std::move(root);
    ScreenManager::getInstance().init(root_);
    EventBroadcaster::addEventListener(ScreenEvent::CHANGE_SCREEN, {this, &MainScreenController::onChangeScreen});
}

void MainScreenController::addScreen(std::shared_ptr<AbstractScreen> screen, IMainScreen& controller,
                                     bool destroyCurrentScreen)
{
    entries_[screen->id] = {&controller, destroyCurrentScreen};
    ScreenManager::getInstance().add(std::move(screen));
}

void MainScreenController::onChangeScreen(const ScreenEvent& event)
{
    changeTo(event.id);
}

void MainScreenController::changeTo(const std::string& id)
{
    ScreenManager& screens = ScreenManager::getInstance();
    // A switch that is still under way is not interrupted: the request posts itself again until
    // the incoming screen has reported its arrival. The id is captured by value because the event
    // is gone by then.
    if (screens.isSwitching()) {
        post({this, [this, id] { changeTo(id); }});
        return;
    }

    if (const auto outgoing = entries_.find(screens.getCurrentScreenId()); outgoing != entries_.end()) {
        outgoing->second.controller->hide();
    }
    // What the last screen, or the launch, left behind.
    releaseFreeMemory();
    const auto incoming = entries_.find(id);
    if (incoming == entries_.end()) {
        return;
    }
    // The flag comes from the incoming screen's entry, but decides the fate of the screen that it
    // replaces.
    screens.changeTo(id, incoming->second.destroyCurrentScreen);

    // The callback holds the screen itself, so a delayed start does not look it up again.
    const Callback<> start{this, [this, controller = incoming->second.controller, screen = screens.getScreenById(id)] {
                               controller->init(root_, screen);
                           }};
    if (isMobile) {
        delayedCall(MOBILE_START_DELAY, start);
    } else {
        start();
    }
}

} // namespace velloqengine
