#pragma once

#include "ormelin/game/level/rules/Board.h"
#include "ormelin/game/level/rules/LevelWrongWordType.h"

#include <string>

namespace ormelin {

// Judges the moves of the level being played, and remembers its played words.
class LevelWordUtil {
public:
    // For a new level.
    static void reset();

    // Whether the move on the board obeys the placement rules; if not, wrongType says why. Only a check with
    // `shouldSave` can be saved: the check of a level that is still being built, and a live one, pass false.
    static bool checkWord(const Board& board, bool shouldSave = true);

    // Records the last check as an accepted move.
    static void save();

    // The words on the board, where a hat ends a word. Records nothing.
    static std::vector<std::string> getWords(const Board& board);

    // These two speak of the new words of the last check.
    static bool isGridEmpty() { return aCurrentWords.empty(); }
    static bool isPieceBeingUsed(const PieceModel& piece);

    // The new words of the last check: rows from the top, then columns from the left.
    static inline std::vector<std::string> aCurrentWords;

    // The played words: all that stood on the board at the last accepted move.
    static inline std::vector<std::string> aLastWords;

    // The first new word of the last accepted move.
    static inline std::string lastWord;

    // A LevelWrongWordType, or empty.
    static inline std::string_view wrongType;

    // The word of the last refusal for repetition.
    static inline std::string repeatedWord;

private:
    static inline std::vector<std::string> words_;
    static inline std::vector<int> usedPieceIds_;
    static inline bool shouldSave_ = true;
};

} // namespace ormelin
