/*
 * Gives running time and wall time, either from the system's clocks or from a count that step()
 * moves by hand.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <optional>
#include <stdexcept>

namespace platform {

namespace {

std::optional<int64_t> steppedMicros;
int64_t wallOffsetMillis = 0;

} // namespace

int64_t Clock::micros()
{
    using namespace std::chrono;
    if (steppedMicros) {
        return *steppedMicros;
    }
    // Set by the first call that gets here, from which the time is counted.
    static const auto start = steady_clock::now();
    return duration_cast<microseconds>(steady_clock::now() - start).count();
}

int64_t Clock::wallMillis()
{
    using namespace std::chrono;
    const int64_t base =
        steppedMicros ? millis() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return base + wallOffsetMillis;
}

void Clock::startStepping(int64_t wallMillis)
{
    // Set before millis() is read below. A repeated call keeps the count: at 5000 ms, asking for a
    // wall time of 8000 makes the offset 3000.
    steppedMicros = steppedMicros.value_or(0);
    wallOffsetMillis = wallMillis - millis();
}

void Clock::step(int64_t micros)
{
    if (!steppedMicros) {
        throw std::logic_error("only a stepped clock is stepped");
    }
    *steppedMicros += micros;
}

void Clock::shiftWall(int64_t millis)
{
    wallOffsetMillis += millis;
}

} // namespace platform
