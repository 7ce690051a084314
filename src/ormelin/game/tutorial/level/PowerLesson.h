#pragma once

#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/tutorial/level/MobileTutorialLevel.h"

namespace ormelin {

class PointedButton;

// Opens the powers panel and points at a new power. It ends when any power is used or the panel is closed.
class PowerLesson : public MobileTutorialLevel {
public:
    PowerLesson(const LessonScript& script, MobilePowersView::Slot slot) : MobileTutorialLevel(script), slot_(slot) {}

    // Ignored until the power has been pointed at.
    void reset() override;

private:
    void arrange(LevelView& view) override;
    void clear() override;
    void pointAtPower();
    void finish();

    const MobilePowersView::Slot slot_;
    std::shared_ptr<PointedButton> power_;
};

} // namespace ormelin
