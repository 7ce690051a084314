#pragma once

namespace velloqengine {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    // Releases the display content and the handlers. May be called twice.
    virtual void destroy() = 0;
};

} // namespace velloqengine
