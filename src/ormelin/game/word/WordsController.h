#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Checks the new words of a move against the dictionary.
class WordsController : public Singleton<WordsController> {
public:
    // Whether every word passed, and else the first that did not.
    using Answer = Callback<bool, const std::string&>;

    using Singleton::Singleton;

    // Answers within the call, except on the first two moves of a new player: those are compared with the lesson's
    // words, and answered a frame later. A refusal sets LevelWordUtil::wrongType.
    void checkWords(std::vector<std::string> words, const Answer& answer);

    // The first two moves of the very first level.
    static bool isLessonMove();

private:
    void checkLessonWords(const std::vector<std::string>& words, const Answer& answer);
};

} // namespace ormelin
