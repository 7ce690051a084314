#pragma once

#include "ormelin/game/tutorial/level/PlayLesson.h"

namespace ormelin {

// Two crossing words, then a move of the player's own.
class MobileTutorialLevel001 : public PlayLesson {
public:
    using PlayLesson::PlayLesson;

private:
    void arrange(LevelView& view) override;
};

} // namespace ormelin
