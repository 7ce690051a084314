#pragma once

#include "ormelin/game/tutorial/level/MobileTutorialLevel.h"

namespace ormelin {

// Changing a hand that cannot be played.
class MobileTutorialLevel005 : public MobileTutorialLevel {
public:
    using MobileTutorialLevel::MobileTutorialLevel;

private:
    void arrange(LevelView& view) override;
    void clear() override;
};

} // namespace ormelin
