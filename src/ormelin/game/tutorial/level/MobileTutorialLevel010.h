#pragma once

#include "ormelin/game/tutorial/level/MobileTutorialLevel.h"

namespace ormelin {

// The first boss. Its words stay until a tile is put down.
class MobileTutorialLevel010 : public MobileTutorialLevel {
public:
    using MobileTutorialLevel::MobileTutorialLevel;

private:
    void arrange(LevelView& view) override;
};

} // namespace ormelin
