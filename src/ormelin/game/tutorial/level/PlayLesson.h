#pragma once

#include "ormelin/game/tutorial/level/MobileTutorialLevel.h"

namespace ormelin {

class PointedButton;

// A lesson that, between its steps, leaves the player nothing but Play.
class PlayLesson : public MobileTutorialLevel {
public:
    using MobileTutorialLevel::MobileTutorialLevel;

    void reset() override;

protected:
    void clear() override;

private:
    std::shared_ptr<PointedButton> play_;
};

} // namespace ormelin
