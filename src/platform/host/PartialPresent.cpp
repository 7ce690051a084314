/*
 * Copies rectangles of an OpenGL back buffer to an X11 window through a GLX extension. The
 * constructor tests one condition after another and leaves the function pointer null at the first
 * that fails. show() calls that pointer unchecked, so isAvailable() must have been true before it.
 */
#include "platform/host/PartialPresent.h"

#include "platform/core/Log.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view COPY_EXTENSION = "GLX_MESA_copy_sub_buffer";

// Whether a list of extensions, each followed by a blank, holds the one named.
bool lists(const char* extensions, std::string_view name)
{
    // A null list counts as empty. Whole names are compared, so a longer name that begins with
    // this one does not match.
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

} // namespace

PartialPresent::PartialPresent(SDL_Window* window) : window_(window)
{
    using QueryExtensions = const char* (*)(void* display, int screen);

    SDL_SysWMinfo system;
    // SDL fills the structure in only if it carries the caller's version.
    SDL_VERSION(&system.version);
    if (!SDL_GL_GetCurrentContext() || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // A context made through EGL answers to none of GLX.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (driver && SDL_atoi(driver) != 0) {
        return;
    }
    // An address alone proves nothing, since GLX may give one for a function the driver lacks; the
    // extension list decides.
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!queryExtensions ||
        !lists(queryExtensions(system.info.x11.display, DefaultScreen(system.info.x11.display)), COPY_EXTENSION)) {
        return;
    }
    copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = system.info.x11.display;
    drawable_ = system.info.x11.window;
    if (copy_) {
        log::debug("[PartialPresent] the window shows the parts of its frames that change");
    }
}

void PartialPresent::show(const SDL_Rect& region) const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    // The driver counts rows from the bottom.
    if (SDL_Rect shown; SDL_IntersectRect(&region, &whole, &shown)) {
        // In a window 960 high, a region at y 100 and 50 high starts 960 - 100 - 50 = 810 rows
        // from the bottom.
        copy_(display_, drawable_, shown.x, height - shown.y - shown.h, shown.w, shown.h);
    }
}

} // namespace platform
