#pragma once

#include "ormelin/timer/TimerObject.h"

namespace ormelin {

// The running countdowns, by name.
class TimerController : public Singleton<TimerController> {
public:
    using Singleton::Singleton;

    // An earlier timer of the name is forgotten, but runs on.
    void addTimer(std::string_view name, int min, int max, int current, int inc = -1)
    {
        timers_[std::string(name)] = TimerObject::create(name, min, max, current, inc);
    }

    void destroyTimer(std::string_view name)
    {
        if (const auto entry = timers_.find(name); entry != timers_.end()) {
            entry->second->destroy();
        }
    }

private:
    std::map<std::string, std::shared_ptr<TimerObject>, std::less<>> timers_;
};

} // namespace ormelin
