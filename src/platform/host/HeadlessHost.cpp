/*
 * Drives the game one call at a time: the constructor fixes the clock, the random seed and the
 * defaults before the shared set-up, and runFrame() settles outside work before it advances time.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Clock.h"
#include "platform/core/Frames.h"
#include "platform/core/Random.h"
#include "platform/host/ScreenContents.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"

namespace platform {

namespace {

constexpr StageSize DEFAULT_SIZE{480, 800};

} // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
{
    Clock::startStepping(options.now.millis());
    Random::shared() = Random(options.seed);
    Bitmap::setDrawsPixels(options.drawsPixels);

    options.size = options.size.value_or(DEFAULT_SIZE);
    if (options.language.empty()) {
        options.language = "en";
    }
    if (options.dataDir.empty()) {
        options.dataDir = temporaryFolder_.emplace().path();
    }
    setUp(std::make_unique<DataFolder>(options.dataDir), options, {.serverUrl = options.serverUrl});
}

HeadlessHost::~HeadlessHost()
{
    // temporaryFolder_ is destroyed before the base destructor runs, so the device is stopped
    // here, while the folder that it saves to still stands.
    tearDown();
}

void HeadlessHost::runFrame()
{
    receiveLinks();
    http::waitForReplies();
    BackgroundWork::waitForAll();
    Clock::step(Clock::FRAME_MICROS);
    Frames::run();
}

Bitmap HeadlessHost::screenshot()
{
    return captureScreen();
}

} // namespace platform
