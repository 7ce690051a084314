#pragma once

#include <optional>
#include <vector>

namespace ormelin {

class LevelModel;

// Tells whether a level that has ended was nearly won.
class LevelAlmostWinUtil {
public:
    // Once the goals' progress is reset.
    static void start(const LevelModel& level);
    static void end(const LevelModel& level);

    // The answer of the last end().
    static inline bool isAlmostWin = false;

private:
    static inline std::optional<std::vector<int>> missingAtStart_;
};

} // namespace ormelin
