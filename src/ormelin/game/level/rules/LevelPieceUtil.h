#pragma once

#include <string>
#include <string_view>

namespace ormelin {

// The letter bag of the level being played.
class LevelPieceUtil {
public:
    static constexpr int TOTAL_BLANK = 3;
    static constexpr int NO_VOWEL_BALANCE = -1;

    struct Draw {
        // The vowels already held. Vowels are drawn until there are maxVowels, and consonants from then on.
        int currentVowels = NO_VOWEL_BALANCE;

        // Without it the bag stays as it is, and a used slot may come up as a blank.
        bool markAsUsed = true;
        bool acceptJoker = true;
    };

    // Fills the bag with the letters of the language.
    static void setWeight(std::string_view language);

    // The letters in ascending order; fewer than asked for when the bag runs out.
    static std::string getPieceValues(int total, Draw draw);

    // One letter, never a blank, which stays in the bag.
    static char peekLetter(int currentVowels = NO_VOWEL_BALANCE);

    static inline int maxVowels = 2;

private:
    static char drawOne(Draw& draw);

    static inline std::string fullBag_;
    static inline std::string bag_;
};

} // namespace ormelin
