#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Date.h"
#include "platform/host/Host.h"

namespace platform {

// By default: 480 x 800, a fresh temporary data folder, no server, English, and money written as in the C locale.
struct HeadlessOptions : HostOptions {
    uint64_t seed = 1;
    Date now = Date::fromLocal(2026, 2, 1, 12);

    // Without pixels, bitmaps have only a size, which is much faster.
    bool drawsPixels = true;
};

// Runs the game without a window, on a stepped clock. It draws only when a screenshot is asked for.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    // Waits for the requests in flight, then steps 1/60 s.
    void runFrame() override;

    // Throws std::logic_error without pixels.
    Bitmap screenshot();

private:
    std::optional<TemporaryFolder> temporaryFolder_;
};

} // namespace platform
