#pragma once

#include "drive/monkey/Glance.h"
#include "platform/core/Random.h"
#include "platform/host/HostOptions.h"

namespace drive {

// Chooses what the monkey does next, as lines of a script.
class Whims {
public:
    using Lines = std::vector<std::string>;

    Whims(uint64_t seed, platform::StageSize screen) : random_(seed), screen_(screen) {}

    Lines next(const Glance& glance);

    // What a player would try who wants to get out of a window.
    Lines wayOut(const Glance& glance);

    // Undoes every trouble that next() may have caused.
    static Lines calm();

private:
    Lines touch(const Glance& glance);
    Lines play(const Glance& glance);
    Lines deviceEvent();
    Lines trouble();
    std::string tapButton(const Glance& glance);
    std::string pause();
    std::string point();
    std::string place(const Glance& glance);
    bool chance(int percent) { return random_.below(100) < percent; }
    std::string oneOf(const Lines& choices) { return random_.pick(choices); }

    platform::Random random_;
    platform::StageSize screen_;

    // The game waits for an app store that never answers until it is ended.
    bool mayStoreBeSilent_ = false;
};

} // namespace drive
