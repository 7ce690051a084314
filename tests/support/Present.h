#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

namespace support {

// The value that a test takes to be there. Without it the test ends with an error, rather than reading on past an
// empty optional.
template <class T>
T present(std::optional<T> value)
{
    if (!value) {
        throw std::runtime_error("a value that the test needs is missing");
    }
    return std::move(*value);
}

} // namespace support
