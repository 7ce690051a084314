#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace platform {

// A seeded generator (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // The game's generator. The system seeds it, unless a host assigns another.
    static Random& shared();

    uint64_t next();

    // In [0, 1).
    double real();

    // In [0, count); 0 when there is nothing to choose from.
    int below(int count);

    // Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }

    // In the usual form of 36 characters. Not for secrets.
    std::string uuid();

    template <class Items>
    auto& pick(Items& items)
    {
        return items.at(below(static_cast<int>(std::size(items))));
    }

private:
    uint64_t state_;
};

} // namespace platform
