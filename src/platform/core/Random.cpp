/*
 * Steps a 64-bit state by a fixed amount and mixes it into the result. Everything else draws on
 * next(), so each draw shifts what later callers get.
 */
#include "platform/core/Random.h"

#include <fmt/core.h>

#include <random>

namespace platform {

Random& Random::shared()
{
    static Random generator = [] {
        std::random_device device;
        return Random(uint64_t(device()) << 32 | device());
    }();
    return generator;
}

uint64_t Random::next()
{
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

double Random::real()
{
    // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53, so below() never
    // reaches count.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::below(int count)
{
    return count > 0 ? static_cast<int>(real() * count) : 0;
}

std::string Random::uuid()
{
    const uint64_t high = next();
    const uint64_t low = next();
    // The 4 is the version; 0x8000 over 14 random bits sets the variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffffffffffff);
}

} // namespace platform
