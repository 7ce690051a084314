#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Bitmap.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The card with a word's snapshot that peeps over the foot of the screen. A click posts it.
class LongestWordItem : public SelfHeld {
public:
    static std::shared_ptr<LongestWordItem> create(std::shared_ptr<const Bitmap> snapshot, std::string word);

    LongestWordItem(std::shared_ptr<const Bitmap> snapshot, std::string word);

    // Sinks below the stage. Only the first call counts.
    void hide();

private:
    void show();
    void setRaised(bool isRaised);
    void onClick();
    void onTokenSaved();

    std::shared_ptr<const Bitmap> snapshot_;
    std::string word_;
    ClipPtr content_;
    bool isHidden_ = false;

    // Holds the busy count from the click until the photo has left or was refused.
    bool isPosting_ = false;
};

} // namespace ormelin
