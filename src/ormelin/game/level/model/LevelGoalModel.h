#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// One goal of a level, and the progress made toward it in this play.
struct LevelGoalModel {
    void deserialize(const Value& goal);

    bool isCompleted() const { return current >= amount; }
    void resetCurrent() { current = 0; }
    void addCurrent(int units) { current += units; }

    // A LevelGoalType.
    std::string type;

    // The only letter that counts; empty for any.
    std::string letter;
    int amount = 0;
    int current = 0;
};

} // namespace ormelin
