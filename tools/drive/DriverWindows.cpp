// The driver's view of the game's windows, which are display objects named after their classes.

#include "drive/Driver.h"

#include "platform/gpu/Engine.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Stage.h"

namespace drive {

namespace {

// A name listed here is left out of windows() and makes isBusy() true. It must also end in "View"
// or "Window", or collectWindows passes it over.
constexpr std::string_view LOADING_SCREENS[] = {"VelloqLogoView", "PreloaderView", "GameLoaderView", "DataLoaderView"};

bool isLoadingScreen(const std::string& name)
{
    return std::ranges::count(LOADING_SCREENS, name) > 0;
}

// Goes depth first and stops at a match: a visible layer holding a ShopWindow gives "ShopWindow",
// but a view inside that window is not listed. A hidden child hides all beneath it.
template <class Container>
void collectWindows(const Container& container, std::vector<std::string>& names)
{
    for (const auto& child : container.children()) {
        if (!child->visible()) {
            continue;
        }
        if (child->name().ends_with("View") || child->name().ends_with("Window")) {
            names.push_back(child->name());
        } else if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            collectWindows(*inner, names);
        }
    }
}

std::vector<std::string> windowsAndLoadingScreens()
{
    std::vector<std::string> names;
    collectWindows(*platform::gpu::Engine::stage(), names);
    // The template argument is named because the children are cast to Container; deduced, it would
    // be Stage, and plain containers would not be entered.
    collectWindows<platform::vec::Container>(*platform::vec::Stage::instance(), names);
    return names;
}

} // namespace

std::vector<std::string> Driver::windows() const
{
    auto names = windowsAndLoadingScreens();
    std::erase_if(names, isLoadingScreen);
    return names;
}

bool Driver::isBusy() const
{
    return std::ranges::any_of(windowsAndLoadingScreens(), isLoadingScreen);
}

} // namespace drive
