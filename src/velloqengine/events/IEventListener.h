#pragma once

namespace velloqengine {

// Something whose input handlers can be attached and detached by its holder.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    virtual void addEvents() = 0;
    virtual void removeEvents() = 0;
};

} // namespace velloqengine
