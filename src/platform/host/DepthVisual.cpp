/*
 * Looks for an X11 visual that equals the one SDL would pick in the attributes compared, but has a
 * depth buffer of only 16 bits, and names it to SDL through a hint. The constructor loads the GL
 * library, looks up the GLX functions and searches the configurations. Wherever a step fails or
 * does not apply, it returns and leaves the hint as it was. The hint acts on windows created
 * afterwards; the window passed in serves to reach the display. The destructor gives back the GL
 * library.
 */
#include "platform/host/DepthVisual.h"

#include "platform/core/Log.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <array>
#include <string>

namespace platform {

namespace {

// GLX's own values of these names.
constexpr int GLX_RGBA = 4;
constexpr int GLX_DOUBLEBUFFER = 5;
constexpr int GLX_RED_SIZE = 8;
constexpr int GLX_GREEN_SIZE = 9;
constexpr int GLX_BLUE_SIZE = 10;
constexpr int GLX_DEPTH_SIZE = 12;
constexpr int GLX_X_VISUAL_TYPE = 0x22;
constexpr int GLX_DIRECT_COLOR = 0x8003;
constexpr int GLX_VISUAL_ID = 0x800B;
constexpr int GLX_DRAWABLE_TYPE = 0x8010;
constexpr int GLX_WINDOW_BIT = 1;
constexpr int END = 0;

// Every other attribute of a configuration that GLX and Mesa's extensions name: the buffers, their
// bits, the kinds of drawables and of visual, caveats, transparency, samples, sRGB, the swap and binding to textures.
constexpr std::array OTHER_ATTRIBUTES = {
    0x2,  0x3,  0x5,  0x6,  0x7,  0x8,  0x9,    0xA,    0xB,    0xD,    0xE,    0xF,    0x10,   0x11,   0x20,  0x22,
    0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x8010, 0x8011, 0x8012, 100000, 100001, 0x20B2, 0x8060, 0x20D0, 0x20D1};

// What SDL asks for by default.
constexpr int RED_BITS = 3;
constexpr int GREEN_BITS = 3;
constexpr int BLUE_BITS = 2;
constexpr int DEPTH_BITS = 16;

// The GLX functions, looked up at run time. An object must be made after SDL_GL_LoadLibrary() has
// succeeded, and a function that is not found may be null, so the pointers are tested before use.
struct Glx {
    using ChooseVisual = XVisualInfo* (*)(Display* display, int screen, int* attributes);
    using ChooseConfigs = void** (*)(Display* display, int screen, const int* attributes, int* count);
    using GetAttribute = int (*)(Display* display, void* config, int attribute, int* value);

    ChooseVisual chooseVisual = reinterpret_cast<ChooseVisual>(SDL_GL_GetProcAddress("glXChooseVisual"));
    ChooseConfigs chooseConfigs = reinterpret_cast<ChooseConfigs>(SDL_GL_GetProcAddress("glXChooseFBConfig"));
    GetAttribute getAttribute = reinterpret_cast<GetAttribute>(SDL_GL_GetProcAddress("glXGetFBConfigAttrib"));
};

// XFree, from the library that SDL opened for the display.
class X11Free {
public:
    X11Free() : library_(SDL_LoadObject("libX11.so.6"))
    {
        if (library_) {
            free_ = reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(library_, "XFree"));
        }
    }
    // A copy would unload the library a second time.
    X11Free(const X11Free&) = delete;
    ~X11Free()
    {
        if (library_) {
            SDL_UnloadObject(library_);
        }
    }

    bool isAvailable() const { return free_ != nullptr; }
    // Call only when isAvailable() is true, as the pointer is not tested here.
    void operator()(void* data) const { free_(data); }

private:
    void* library_;
    int (*free_)(void*) = nullptr;
};

// Gives the number of the visual to use instead of SDL's, or 0 when there is none or SDL's own is
// shallow enough. The functions in glx and free must be present.
unsigned long shallowVisual(Display* display, int screen, const Glx& glx, const X11Free& free)
{
    // The visual that SDL picks: first of direct colour, then of any.
    std::array direct = {
        GLX_RGBA,  GLX_RED_SIZE,     RED_BITS,       GLX_GREEN_SIZE, GREEN_BITS,        GLX_BLUE_SIZE,
        BLUE_BITS, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, DEPTH_BITS,     GLX_X_VISUAL_TYPE, GLX_DIRECT_COLOR,
        END};
    std::array any = direct;
    // Cuts off the last pair. Of 13 entries, index 10 holds GLX_X_VISUAL_TYPE; with END there, the
    // list stops after the depth bits.
    any[any.size() - 3] = END;
    unsigned long sdls = 0;
    bool isDirect = true;
    for (auto* attributes : {&direct, &any}) {
        if (XVisualInfo* info = glx.chooseVisual(display, screen, attributes->data())) {
            sdls = info->visualid;
            free(info);
            break;
        }
        // The list of configurations below then leaves out the visual type as well.
        isDirect = false;
    }
    // The configurations of double-buffered windows with at least what SDL asks for, a tenth of all: the driver goes
    // through all of them at each question about one.
    const int kinds[] = {GLX_DRAWABLE_TYPE,
                         GLX_WINDOW_BIT,
                         GLX_DOUBLEBUFFER,
                         1,
                         GLX_RED_SIZE,
                         RED_BITS,
                         GLX_GREEN_SIZE,
                         GREEN_BITS,
                         GLX_BLUE_SIZE,
                         BLUE_BITS,
                         GLX_DEPTH_SIZE,
                         DEPTH_BITS,
                         isDirect ? GLX_X_VISUAL_TYPE : END,
                         GLX_DIRECT_COLOR,
                         END};
    int count = 0;
    void** configs = sdls ? glx.chooseConfigs(display, screen, kinds, &count) : nullptr;
    if (!configs) {
        return 0;
    }
    const auto valueOf = [&](void* config, int attribute) {
        // A failed query gives -1. An attribute that the driver does not know is then -1 for both
        // configurations and does not set them apart.
        int value = -1;
        return glx.getAttribute(display, config, attribute, &value) == 0 ? value : -1;
    };
    void* original = nullptr;
    for (int index = 0; index < count && !original; ++index) {
        if (valueOf(configs[index], GLX_VISUAL_ID) == int(sdls)) {
            original = configs[index];
        }
    }
    unsigned long chosen = 0;
    // With 24 bits of depth the search goes on; with 16 there is nothing to gain, and the result
    // stays 0.
    if (original && valueOf(original, GLX_DEPTH_SIZE) > DEPTH_BITS) {
        for (int index = 0; index < count && !chosen; ++index) {
            void* config = configs[index];
            // A configuration may have no visual; its number is then 0, or -1 if the query fails,
            // and a window could not be made with it.
            bool isAlike = valueOf(config, GLX_DEPTH_SIZE) == DEPTH_BITS && valueOf(config, GLX_VISUAL_ID) > 0;
            for (const int attribute : OTHER_ATTRIBUTES) {
                // The value so far is tested first, so after one difference the driver is not
                // asked again. Depth and visual number are not in the list, since those two are
                // meant to differ.
                isAlike = isAlike && valueOf(config, attribute) == valueOf(original, attribute);
            }
            chosen = isAlike ? static_cast<unsigned long>(valueOf(config, GLX_VISUAL_ID)) : 0;
        }
    }
    // Frees the array alone; the configurations belong to GLX. The result is a plain number and
    // outlasts it.
    free(configs);
    return chosen;
}

} // namespace

DepthVisual::DepthVisual(SDL_Window* window)
{
    SDL_SysWMinfo system;
    // SDL reads the version from the structure, so it has to be filled in before the call.
    SDL_VERSION(&system.version);
    const char* asked = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
    // GLX visuals mean nothing on another window system or under EGL, and a visual that was
    // already asked for takes precedence.
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11 ||
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) || (asked && *asked)) {
        return;
    }
    const X11Free free;
    if (!free.isAvailable() || SDL_GL_LoadLibrary(nullptr) != 0) {
        return;
    }
    // Set as soon as the library is loaded, so that the destructor also balances the load after
    // the early returns below.
    hasLoadedGl_ = true;
    const Glx glx;
    if (!glx.chooseVisual || !glx.chooseConfigs || !glx.getAttribute) {
        return;
    }
    Display* display = system.info.x11.display;
    visual_ = shallowVisual(display, DefaultScreen(display), glx, free);
    if (visual_) {
        // SDL takes the number as decimal text.
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(visual_).c_str());
        log::debug("[DepthVisual] the window takes visual {:#x}, with a depth buffer of {} bits", visual_, DEPTH_BITS);
    }
}

DepthVisual::~DepthVisual()
{
    if (hasLoadedGl_) {
        SDL_GL_UnloadLibrary();
    }
}

} // namespace platform
