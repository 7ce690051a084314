#pragma once

#include <string>

namespace ormelin {

struct WordsModel {
    // Whether the dictionary holds the word, with its blanks filled in some way.
    static bool isWordAvailable(std::string word);
};

} // namespace ormelin
