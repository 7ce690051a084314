#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The kinds of goal. MOSS and FIREWORKS are also the kinds of obstacle.
struct LevelGoalType {
    static constexpr std::string_view CHARS = "chars";
    static constexpr std::string_view VOGAL = "vogal";
    static constexpr std::string_view CONSONANT = "consonant";
    static constexpr std::string_view BOXES = "boxes";
    static constexpr std::string_view BOX = BOXES;
    static constexpr std::string_view MOSS = "remove";
    static constexpr std::string_view WORDS = "words";
    static constexpr std::string_view POINTS = "points";
    static constexpr std::string_view HOLES = "holes";
    static constexpr std::string_view ILUSION = "ilusion";
    static constexpr std::string_view FIREWORKS = "fireworks";

    // These have texts, but nothing counts them.
    static constexpr std::string_view MOSS_OVER = "moss_over";
    static constexpr std::string_view BLUE_SPECIAL = "blue_special";
    static constexpr std::string_view GREEN_SPECIAL = "green_special";

    // Whether a level file may name this kind.
    static bool isKnown(std::string_view type);

    // The name that follows a number: "boxes", "word of 5 letters". Empty for a kind without one.
    static std::string getTextByType(std::string_view type, int wordSize = 0, bool isSingular = false);
};

} // namespace ormelin
