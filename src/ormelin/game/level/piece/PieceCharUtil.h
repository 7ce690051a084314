#pragma once

#include <string_view>

namespace ormelin {

struct PieceCharUtil {
    // The vowels of the goals and of the hand's count. Unlike the letter bag's, they include Y.
    static constexpr bool isVogal(char letter)
    {
        return std::string_view("AEIOUYaeiouy").find(letter) != std::string_view::npos;
    }
};

} // namespace ormelin
