#pragma once

#include <string_view>

namespace ormelin {

// Why a move is refused.
struct LevelWrongWordType {
    // A new word is not in the dictionary.
    static constexpr std::string_view WORD = "word";
    // The first move covers no start cell.
    static constexpr std::string_view FIRST = "first";
    // The placed tiles are not in one unbroken line.
    static constexpr std::string_view MULTIPLE = "multiple";
    // A tile is loose or on a gap, or a later move crosses nothing.
    static constexpr std::string_view COMBINE = "combine";
    // The first move forms no word.
    static constexpr std::string_view SIZE = "size";
    // A new word has been played already.
    static constexpr std::string_view REPEATED = "repeated";
};

} // namespace ormelin
