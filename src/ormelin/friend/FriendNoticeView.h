#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ClassicButton;

// Tells the player how a request for help at a gate has ended.
class FriendNoticeView : public SelfHeld {
public:
    // The requests have gone out; no friend was chosen.
    static void showConfirmation();
    static void showError();

private:
    struct Texts {
        std::string title;
        std::string description;
        std::string advice;
    };

    void show(const Texts& texts, bool isSuccess);
    void hide();
    void destroy();

    ContainerPtr overlay_;
    ClipPtr content_;
    std::shared_ptr<ClassicButton> closeButton_;
};

} // namespace ormelin
