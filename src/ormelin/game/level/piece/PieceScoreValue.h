#pragma once

#include <array>
#include <string_view>

namespace ormelin {

// What the letters are worth in the language of the level being played, in five groups.
class PieceScoreValue {
public:
    static constexpr std::array VALUES{100, 200, 250, 300, 500};

    static void init(std::string_view language);

    // 0 for a letter of no group.
    static int getScoreByChar(char letter);

    // A random letter of the group 1 to 4; any other number means the fifth. Never a blank.
    static char getCharByWeight(int group);

    // A random letter of that value. Throws when there is none.
    static char getRandomPieceByScore(int score);

private:
    static inline std::array<std::string_view, VALUES.size()> groups_;
};

} // namespace ormelin
