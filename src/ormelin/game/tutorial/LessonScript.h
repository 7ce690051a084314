#pragma once

#include "ormelin/game/level/model/Cell.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ormelin {

// What a step of a lesson asks for, in the current language.
struct LessonStep {
    enum class Kind {
        // A word is to be laid on the board.
        letters,
        // The lesson brings out a button, or a power.
        button,
        power,
        // Showing it ends the lesson.
        end,
    };

    // A tile that the player is to put down.
    struct Placement {
        char letter;
        Cell cell;
        bool isBlank = false;

        // What the tile shows while it is in the hand.
        char handLetter() const { return isBlank ? ' ' : letter; }
    };

    // The numbers of the mascot's text in the language table. They do not follow the levels.
    struct Text {
        int tutorial = 0;
        int step = 0;
    };

    std::string word() const;
    // In reading order. Empty unless it is a step of letters.
    std::vector<Placement> placements() const;

    Kind kind;
    Text text{};
    // In the order of LanguageData::AVAILABLE_LANGUAGES. A small letter is played with a blank.
    std::array<std::string_view, 5> words{};
    // One for each letter; none where it is on the board already.
    std::vector<std::optional<Cell>> cells{};
};

// The steps of a level's lesson. The level's file deals the letters that they need.
struct LessonScript {
    // Null for a level without a lesson.
    static const LessonScript* find(int levelNumber);

    // Null for a step that it does not have.
    const LessonStep* step(int index) const;

    std::vector<LessonStep> steps;
    // The top of the mascot's panel, in heights of the stage.
    double panelTop = 1.0 / 12;
};

} // namespace ormelin
