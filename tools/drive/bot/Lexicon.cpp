/*
 * Builds a tree of letters from a word list and answers whether a word is in it. The word sources
 * fill a plain list, the constructor sorts it and drops duplicates, and grow lays the tree out in
 * one vector. Nodes refer to their children by index, because the vector moves while it grows; the
 * pointers from root and next hold once it is built.
 */
#include "drive/bot/Lexicon.h"

#include "platform/core/Files.h"
#include "platform/storage/Database.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace drive::bot {

using namespace platform;

namespace {

constexpr size_t COMMON_WORDS = 6000;

std::vector<std::string> readDictionary(std::string_view language, std::string_view condition)
{
    Database dictionary(Paths::share() / fmt::format("assets/dictionary_{}.db", language), Database::Mode::readOnly);
    std::vector<std::string> words;
    for (char table = 'a'; table <= 'z'; ++table) {
        // An aggregate without grouping gives one row even when no word matches, so there is a row
        // 0 to read.
        const List rows = dictionary.query(
            fmt::format("SELECT group_concat(word, ' ') AS words FROM words_{} WHERE {}", table, condition));
        std::istringstream all(rows.at(0)["words"].toText());
        words.insert(words.end(), std::istream_iterator<std::string>(all), {});
    }
    return words;
}

} // namespace

Lexicon::Lexicon(std::vector<std::string> words)
{
    // grow needs words with a common beginning side by side and a shorter word ahead of its
    // extensions. It takes only one finished word off at each node, so a duplicate would be asked
    // for a letter it lacks.
    std::ranges::sort(words);
    words.erase(std::ranges::unique(words).begin(), words.end());
    grow(0, words, 0);
}

Lexicon Lexicon::common(std::string_view language)
{
    const std::string path = fmt::format("{}/common_{}.txt", ORMELIN_WORDS_DIR, language);
    std::ifstream list(path);
    std::vector<std::string> words;
    std::copy_n(std::istream_iterator<std::string>(list), list ? COMMON_WORDS : 0, std::back_inserter(words));
    if (words.empty()) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ranges::move(readDictionary(language, "length(word) = 2"), std::back_inserter(words));
    return Lexicon(std::move(words));
}

Lexicon Lexicon::whole(std::string_view language)
{
    return Lexicon(readDictionary(language, "true"));
}

bool Lexicon::contains(std::string_view word) const
{
    const Node* node = root();
    for (const char letter : word) {
        if (node = next(node, letter); !node) {
            return false;
        }
    }
    // Reaching a node only proves a beginning: with CAR but not CA in the tree, CA gets this far
    // and is still no word.
    return node->isWord;
}

// The words share their first `depth` letters. A node's children lie side by side.
void Lexicon::grow(size_t node, std::span<const std::string> words, size_t depth)
{
    if (!words.empty() && words.front().size() == depth) {
        nodes_[node].isWord = true;
        words = words.subspan(1);
    }
    for (const std::string& word : words) {
        nodes_[node].letters |= bitOf(word[depth]);
    }
    // All children get their places before any of them grows, which keeps them side by side. For
    // CAR, CAT and DO the root's C and D take 1 and 2, and the A below C takes 3.
    size_t child = nodes_[node].firstChild = nodes_.size();
    nodes_.resize(child + std::popcount<uint32_t>(nodes_[node].letters));
    while (!words.empty()) {
        const auto end = std::ranges::partition_point(
            words, [&](const std::string& word) { return word[depth] == words.front()[depth]; });
        grow(child++, {words.begin(), end}, depth + 1);
        words = {end, words.end()};
    }
}

} // namespace drive::bot
