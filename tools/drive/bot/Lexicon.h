#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace drive::bot {

// The words that a player knows, as a tree of letters.
class Lexicon {
public:
    struct Node {
        // Bit 0 is A.
        uint32_t letters : 26 = 0;
        uint32_t isWord : 1 = 0;
        uint32_t firstChild = 0;
    };

    // Of capital letters, in any order.
    explicit Lexicon(std::vector<std::string> words);

    // The language's commonest words and its two-letter ones; its whole dictionary.
    static Lexicon common(std::string_view language);
    static Lexicon whole(std::string_view language);

    // None for a blank that has not been given its letter.
    static uint32_t bitOf(char letter) { return letter >= 'A' && letter <= 'Z' ? 1U << (letter - 'A') : 0; }

    const Node* root() const { return nodes_.data(); }

    // Null when no word goes on with the letter.
    const Node* next(const Node* node, char letter) const
    {
        const uint32_t bit = bitOf(letter);
        return node->letters & bit ? &nodes_[node->firstChild + std::popcount(node->letters & (bit - 1))] : nullptr;
    }

    bool contains(std::string_view word) const;

private:
    void grow(size_t node, std::span<const std::string> words, size_t depth);

    std::vector<Node> nodes_{1};
};

} // namespace drive::bot
