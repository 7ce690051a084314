#pragma once

#include "ormelin/game/tutorial/level/PlayLesson.h"

namespace ormelin {

// A word of four letters, and the extra tile that it earns.
class MobileTutorialLevel003 : public PlayLesson {
public:
    using PlayLesson::PlayLesson;

private:
    void arrange(LevelView& view) override;
};

} // namespace ormelin
