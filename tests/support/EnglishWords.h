#pragma once

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The English words of a text that none of the game's other languages writes (so not "in", "Level" or "Trick"):
// they show where English was left inside another language's text. Placeholders ("[word]") are no text.
inline std::vector<std::string> englishWordsIn(std::string_view text)
{
    static const std::set<std::string, std::less<>> ENGLISH_ONLY = {
        "and",     "the",   "of",    "to",   "get",    "for",        "with",    "your",   "you",     "is",   "letter",
        "letters", "word",  "words", "move", "moves",  "play",       "link",    "select", "boxes",   "hats", "tiles",
        "tile",    "blank", "bars",  "bar",  "swap",   "pouch",      "lives",   "life",   "friends", "now",  "more",
        "just",    "left",  "score", "owl",  "vowels", "consonants", "longest", "star",   "stars"};
    std::vector<std::string> found;
    std::string word;
    const auto endWord = [&] {
        if (ENGLISH_ONLY.contains(word)) {
            found.push_back(word);
        }
        word.clear();
    };
    bool isInPlaceholder = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '[' || c == ']') {
            isInPlaceholder = c == '[';
            word.clear();
            continue;
        }
        if (isInPlaceholder) {
            continue;
        }
        // A byte of a letter beyond ASCII belongs to the word, so that "für" does not leave an "f".
        if (byte >= 0x80 || std::isalpha(byte)) {
            word += static_cast<char>(byte < 0x80 ? std::tolower(byte) : byte);
        } else {
            endWord();
        }
    }
    endWord();
    return found;
}

} // namespace support
