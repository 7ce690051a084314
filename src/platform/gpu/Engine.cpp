#include "platform/gpu/Engine.h"

#include "platform/core/Frames.h"

#include <algorithm>

namespace platform::gpu {

namespace {

// A touch's target, then the objects that the touch bubbles through.
using Route = std::vector<std::shared_ptr<DisplayObject>>;

struct EngineState {
    std::shared_ptr<Sprite> stage = Sprite::create();
    std::shared_ptr<Sprite> root;
    int width = 480;
    int height = 800;
    bool isStarted = true;
    Point pointer;

    // Empty between touches.
    Route route;
};

EngineState& state()
{
    static auto* const instance = new EngineState;
    return *instance;
}

Placement wholeStage()
{
    return {.clip = {0, 0, double(state().width), double(state().height)}};
}

// A touch follows its target to a new parent. If the target has left the stage, as when a sprite swaps its image
// under the finger, the touch goes on to those of its former ancestors that are still there.
Route follow(Route route)
{
    const auto shown = std::find_if(route.begin(), route.end(), [](const auto& object) { return object->isOnStage(); });
    if (shown != route.end()) {
        route.erase(shown + 1, route.end());
        for (Sprite* parent = route.back()->parent(); parent; parent = parent->parent()) {
            route.push_back(sharedFrom(parent));
        }
    }
    return route;
}

Route routeAt(Point point)
{
    const auto hit = Engine::hitTest(point);
    return follow({hit ? hit : state().stage});
}

// The route is a copy, since a handler may change the pointer's route while this one is followed.
void dispatch(const Route route, TouchPhase phase, Point point) // NOLINT(performance-unnecessary-value-param)
{
    const Point previous = std::exchange(state().pointer, point);
    if (route.empty()) {
        return;
    }
    const Touch touch{phase, point, phase == TouchPhase::began ? point : previous, route.front()};
    for (const auto& object : route) {
        guarded([&] { object->handleTouch(touch); });
    }
}

} // namespace

const std::shared_ptr<Sprite>& Engine::stage()
{
    return state().stage;
}

int Engine::stageWidth()
{
    return state().width;
}

int Engine::stageHeight()
{
    return state().height;
}

void Engine::setStageSize(int width, int height)
{
    state().width = width;
    state().height = height;
}

void Engine::setRoot(std::shared_ptr<Sprite> root, Callback<> onRootCreated)
{
    stage()->addChildAt(root, 0);
    if (const auto former = std::exchange(state().root, std::move(root)); former && former != state().root) {
        former->removeFromParent();
    }
    post(std::move(onRootCreated));
}

const std::shared_ptr<Sprite>& Engine::root()
{
    return state().root;
}

void Engine::start()
{
    state().isStarted = true;
}

void Engine::stop()
{
    state().isStarted = false;
}

bool Engine::isStarted()
{
    return state().isStarted;
}

Point Engine::pointerPosition()
{
    return state().pointer;
}

std::shared_ptr<DisplayObject> Engine::hitTest(Point point)
{
    const bool isOpen = isStarted() && stage()->touchable() && wholeStage().clip.contains(point);
    DisplayObject* hit = isOpen ? stage()->objectAt(point) : nullptr;
    return hit ? sharedFrom(hit) : nullptr;
}

void Engine::press(Point point)
{
    state().route = isStarted() ? routeAt(point) : Route{};
    dispatch(state().route, TouchPhase::began, point);
}

void Engine::move(Point point)
{
    Route& route = state().route;
    if (route.empty()) {
        dispatch(isStarted() ? routeAt(point) : Route{}, TouchPhase::hover, point);
    } else {
        route = follow(std::move(route));
        dispatch(route, TouchPhase::moved, point);
    }
}

void Engine::release(Point point)
{
    dispatch(follow(std::exchange(state().route, {})), TouchPhase::ended, point);
}

void Engine::trackPointer(Point point)
{
    state().pointer = point;
}

void Engine::draw(Renderer& renderer)
{
    stage()->draw(renderer, wholeStage());
}

std::vector<DrawnText> Engine::texts()
{
    std::vector<DrawnText> texts;
    stage()->collectTexts(wholeStage(), texts);
    return texts;
}

} // namespace platform::gpu
