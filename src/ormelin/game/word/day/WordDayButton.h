#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ClassicButton;

// Makes a vector clip the button that opens the word of the day, with a tip under the pointer.
class WordDayButton : public Owner {
public:
    explicit WordDayButton(const ClipPtr& clip);

private:
    void showTip();

    std::shared_ptr<ClassicButton> button_;
    ClipPtr tip_;
};

} // namespace ormelin
