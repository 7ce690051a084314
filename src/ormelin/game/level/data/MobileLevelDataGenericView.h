#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The panel's field of moves left.
class MobileLevelDataGenericView : public Owner {
public:
    MobileLevelDataGenericView(gpu::Sprite& parent, int centerX, double scale, std::string_view label, int moves);

    void refreshValue(std::string_view value);

    // Whether moves are running out. The field looks the same either way.
    void activeWarning() { isWarningActive_ = true; }
    void desactiveWarning() { isWarningActive_ = false; }
    bool isWarningActive() const { return isWarningActive_; }

    // Placed in the panel's sprite.
    std::shared_ptr<gpu::TextField> textField;

private:
    bool isWarningActive_ = false;
};

} // namespace ormelin
