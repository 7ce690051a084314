/*
 * Keeps one program-wide list of checks, one for each part named at an opening. any() drops the
 * checks that fail and reports whether one is left, while opened() and closed() only signal a
 * change.
 */
#include "ormelin/display/OpenWindows.h"

#include "platform/gpu/Sprite.h"
#include "platform/vector/Container.h"

#include <functional>
#include <vector>

namespace ormelin {

namespace {

struct WindowsState {
    // Whether each part is still on a display list.
    std::vector<std::function<bool()>> parts;
    Signal<> changed;
};

WindowsState& state()
{
    // Never deleted, so it stays usable while other statics are being destroyed at exit.
    static auto* const instance = new WindowsState;
    return *instance;
}

template <class Part>
void add(const std::shared_ptr<Part>& part)
{
    if (part) {
        // The weak pointer keeps the list from holding a closed window's parts in memory.
        state().parts.emplace_back([shown = std::weak_ptr<Part>(part)] {
            const auto held = shown.lock();
            return held && held->parent();
        });
    }
    state().changed.emitGuarded();
}

} // namespace

void OpenWindows::opened(const std::shared_ptr<gpu::DisplayObject>& part)
{
    add(part);
}

void OpenWindows::opened(const std::shared_ptr<vec::DisplayObject>& part)
{
    add(part);
}

void OpenWindows::closed()
{
    state().changed.emitGuarded();
}

bool OpenWindows::any()
{
    auto& parts = state().parts;
    // A part dropped here counts again only after another opened().
    std::erase_if(parts, [](const auto& isShown) { return !isShown(); });
    return !parts.empty();
}

Signal<>& OpenWindows::changed()
{
    return state().changed;
}

} // namespace ormelin
