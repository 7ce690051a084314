#include "platform/host/Host.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/core/Log.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Application.h"
#include "platform/services/Device.h"
#include "platform/vector/Stage.h"

#ifdef __GLIBC__
#include <malloc.h>

#include <stdexcept>
#endif

namespace platform {

namespace {

// Long enough for the reminders, the last of which the game plans 0.7 s after it is sent away.
constexpr int64_t WIND_UP_MILLIS = 800;
constexpr int WIND_UP_FRAME_RATE = 60;

// Pictures of several megabytes come and go as the map scrolls. Left to itself, the C library would keep such blocks
// in its heap once the first had been freed, and the process would grow with every picture. It would also give each
// of the threads that draw and decode beside the game a heap of its own, up to eight a core, each keeping what it
// freed: two heaps are shared by all.
void returnLargeBlocks()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace

Host::~Host()
{
    tearDown();
}

void Host::setUp(std::unique_ptr<DataFolder> folder, const HostOptions& options, const DeviceOptions& device)
{
    if (!folder->isHeld()) {
        throw std::runtime_error("another process is using " + folder->path().string());
    }
    folder_ = std::move(folder);
    returnLargeBlocks();
    Paths::setData(folder_->path());
    log::setVerbose(options.verbose);

    if (!options.size) {
        throw std::invalid_argument("the host gave no size for the stage");
    }
    const auto [width, height] = *options.size;
    Application& application = Application::instance();
    application.screenWidth_ = width;
    application.screenHeight_ = height;
    application.language_ = options.language;
    application.money_ = options.money.value_or(MoneyFormat());
    gpu::Engine::setStageSize(width, height);
    vec::Stage::instance()->setStageSize(width, height);

    startDevice(device);
    if (!options.link.empty()) {
        openLink(options.link);
    }
}

void Host::tearDown()
{
    if (const auto folder = std::move(folder_)) {
        guarded(stopDevice);
    }
}

void Host::press(Point point)
{
    if (std::exchange(isPressed_, true)) {
        return;
    }
    pointer_ = point;
    gpu::Engine::trackPointer(point);
    if (!vec::Stage::instance()->press(point)) {
        gpu::Engine::press(point);
    }
}

void Host::move(Point point)
{
    if (std::exchange(pointer_, point) == point) {
        return;
    }
    if (vec::Stage::instance()->move(point)) {
        gpu::Engine::trackPointer(point);
    } else {
        gpu::Engine::move(point);
    }
}

void Host::release(Point point)
{
    if (!isPressed_) {
        return;
    }
    move(point);
    isPressed_ = false;
    if (!vec::Stage::instance()->release(point)) {
        gpu::Engine::release(point);
    }
}

void Host::pressBack()
{
    Application::instance().backPressed.emitGuarded();
}

void Host::setInBackground(bool isInBackground)
{
    Application& application = Application::instance();
    if (std::exchange(application.isActive_, !isInBackground) == isInBackground) {
        setDeviceInBackground(isInBackground);
        (isInBackground ? application.deactivated : application.activated).emitGuarded();
    }
}

void Host::openLink(const std::string& link)
{
    setInBackground(false);
    post({programOwner(), [link] { Application::instance().invoked.emitGuarded({link}); }});
}

void Host::quit()
{
    if (std::exchange(hasQuit_, true)) {
        return;
    }
    Application& application = Application::instance();
    application.exiting.emitGuarded();
    for (const int64_t end = Clock::millis() + WIND_UP_MILLIS; Clock::millis() < end;) {
        application.setFrameRate(WIND_UP_FRAME_RATE);
        runFrame();
    }
}

bool Host::receiveLinks()
{
    const auto links = folder_->takeHandedLinks();
    for (const std::string& link : links) {
        if (!link.empty()) {
            openLink(link);
        }
    }
    return !links.empty();
}

} // namespace platform
