#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelView;
class MobileTutorialArrowUtil;

// The arrow that points at Play or Change: for a lesson, for a beginner, and for a player who has long been idle.
class HintArrow : public Owner {
public:
    explicit HintArrow(LevelView& view);

    void show(bool isChange, bool force);
    // These two share one timer.
    void showAfter(int64_t millis);
    void restartIdleTime();
    void cancelTimer() { timer_.cancel(); }

    // Leaves the arrow of the lesson on Change alone; remove() takes that too.
    void hide();
    void remove();

private:
    LevelView& view_;
    Timer timer_;
    std::shared_ptr<MobileTutorialArrowUtil> arrow_;
    // It has left the bar, to stand above a lesson's overlay.
    std::shared_ptr<gpu::DisplayObject> button_;
};

} // namespace ormelin
