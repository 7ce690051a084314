/*
 * Declares the call through which a listener is handed a timer.
 */
#pragma once

#include <memory>

namespace ormelin {

class TimerObject;

class ITimerListener {
public:
    virtual ~ITimerListener() = default;

    virtual void complete(const std::shared_ptr<TimerObject>& timer) = 0;
};

} // namespace ormelin
