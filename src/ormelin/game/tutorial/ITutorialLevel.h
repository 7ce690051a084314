#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A lesson, which runs in steps. Held by shared_ptr.
class ITutorialLevel : public Owner {
public:
    virtual void init(const ContainerPtr& parent) = 0;
    // Shows the current step.
    virtual void create() = 0;
    // Ends the current step.
    virtual void reset() = 0;
    // Whether the current step's word is among these.
    virtual bool checkWord(const std::vector<std::string>& words) const = 0;

    // The number of the current step.
    int current = 0;
};

} // namespace ormelin
