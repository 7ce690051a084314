#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Collects the first new word of each move of a level, for the server's statistics.
class WordsMetricController : public Singleton<WordsMetricController> {
public:
    using Singleton::Singleton;

    // First sends the words of a level whose result was never shown.
    void startTrack(int levelNumber);
    void addWord(std::string_view word);
    void send();

private:
    std::vector<std::string> words_;

    // None while no level is tracked.
    std::optional<int> level_;
};

} // namespace ormelin
