#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Lifetime.h"

#include <string>
#include <vector>

namespace ormelin {

// A lesson, which runs in steps. Held by shared_ptr.
class ITutorialLevel : public Owner {
public:
    // Shows the current step.
    virtual void create() = 0;
    // Ends the current step. After the last one the controller forgets the lesson.
    virtual void reset() = 0;
    // Whether the current step's word is among these.
    virtual bool checkWord(const std::vector<std::string>& words) const = 0;
    // Takes down all that it shows, and calls off all that it has scheduled.
    virtual void destroy() = 0;
    // Whether the lesson's overlay lies over the level, between two steps too.
    virtual bool isLocked() const = 0;

    // The number of the current step, from 0.
    int current = 0;
};

} // namespace ormelin
