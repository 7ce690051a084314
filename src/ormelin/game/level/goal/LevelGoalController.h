#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"

namespace ormelin {

// Floats texts such as "3 boxes" over the board. Progress of one kind that comes in quick succession is one text.
class LevelGoalController : public Singleton<LevelGoalController> {
public:
    using Singleton::Singleton;

    // Counts one unit of a LevelGoalType, made at a point of the board's sprite.
    void addVisualRegister(std::string_view goalType, Point position);

    // The text that floats up for an amount of a LevelGoalType, such as "3 boxes".
    static std::string label(std::string_view goalType, int amount);

private:
    struct Progress {
        std::string goalType;
        Point position;
        int amount = 0;
        Timer pending;
    };

    void show(const std::string& name);

    // By singular name.
    std::map<std::string, Progress> progress_;
};

} // namespace ormelin
