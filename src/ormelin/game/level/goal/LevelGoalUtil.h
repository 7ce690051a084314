#pragma once

#include <string>

namespace ormelin {

class LevelModel;
class PieceView;

struct LevelGoalUtil {
    // The sentence that says what the level asks. It may hold "<br>".
    static std::string getTextByGoalType(const LevelModel& level);

    // Shows the progress that a tile which just turned gold makes toward a goal of any letters.
    static void checkAndShowPieceMatch(const PieceView& piece);
};

} // namespace ormelin
