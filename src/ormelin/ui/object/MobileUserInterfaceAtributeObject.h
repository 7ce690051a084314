#pragma once

#include "ormelin/Prelude.h"
#include "platform/tween/Tween.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A number of the top bar. It counts to a new target whenever the bus tells of a change of its kind.
class MobileUserInterfaceAtributeObject : public Owner {
public:
    MobileUserInterfaceAtributeObject(std::shared_ptr<gpu::TextField> field, std::string_view kind);

    int target() const { return target_; }

    // Shows the number at once.
    void updateMax(int number);

protected:
    virtual void onChange(int difference);
    void countTo(int number);

private:
    std::shared_ptr<gpu::TextField> field_;
    int target_ = 0;
    Tween count_;
};

} // namespace ormelin
