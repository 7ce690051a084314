#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct LevelGoalModel;

// The panel's counter of one goal. It turns green like a clock face, and takes a check mark when the goal is met.
class MobileLevelDataGoalView : public Owner {
public:
    MobileLevelDataGoalView(const LevelGoalModel& goal, int wordSize, double scale);

    // The value reads "current/amount".
    void refreshValue(std::string_view value);

    // For the panel to place.
    const SpritePtr sprite;

private:
    void showProgress(double fraction);
    void showComplete();

    double scale_;
    ClipPtr greenArt_;
    ImagePtr green_;
    std::shared_ptr<gpu::TextField> text_;
    bool isComplete_ = false;
};

} // namespace ormelin
