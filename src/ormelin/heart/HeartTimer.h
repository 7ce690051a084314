#pragma once

#include "ormelin/timer/ITimerListener.h"

namespace ormelin {

// Hears of the end of the lives countdown.
class HeartTimer : public ITimerListener {
public:
    void complete(const std::shared_ptr<TimerObject>& timer) override { timerObject = timer; }

    std::shared_ptr<TimerObject> timerObject;
};

} // namespace ormelin
