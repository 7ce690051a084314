#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelView;

// What follows a win: every move left becomes two bonus tiles, the bonus stack is scored, and the level closes.
class EndBonus : public Owner {
public:
    explicit EndBonus(LevelView& view);

    void start();

private:
    void explodeSpecials();
    static void closeLevel();

    LevelView& view_;
};

} // namespace ormelin
