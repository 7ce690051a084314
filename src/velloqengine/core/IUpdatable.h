/*
 * Gives the frame loop one method to call on each object.
 */
#pragma once

namespace velloqengine {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void update() = 0;
};

} // namespace velloqengine
