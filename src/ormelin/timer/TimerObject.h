#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SelfHeld.h"

namespace ormelin {

struct TimerObjectEvent;

// A named countdown that announces each second and its end on the bus. It runs whether or not anybody holds it.
class TimerObject : public SelfHeld {
public:
    // Ticks at once.
    static std::shared_ptr<TimerObject> create(std::string_view name, int min, int max, int current, int inc = -1);

    void reset();
    void destroy();

    std::string name;
    int min = 0;
    int max = 0;
    int current = 0;
    int inc = -1;

private:
    void tick();
    void onPause(const TimerObjectEvent& event);
    void onResume(const TimerObjectEvent& event);

    Timer next_;
    bool isDestroyed_ = false;
    int64_t nextTickMillis_ = 0;

    // Set during a pause.
    std::optional<int64_t> millisLeft_;
};

} // namespace ormelin
