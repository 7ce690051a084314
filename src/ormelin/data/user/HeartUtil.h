#pragma once

namespace ormelin {

// The lives clock: a stored count, and a stamp in seconds of the month from which whole periods are added to it.
struct HeartUtil {
    static constexpr int MAX_HEARTS = 5;
    static constexpr int RECHARGE_SECONDS = 1800;

    // The lives by the clock. The first call on a device starts the clock.
    static int getHearts();

    // How much of the current period has run. Only for `isHeartsCalling` can it be negative: the clock was set back.
    static int getSeconds(bool isHeartsCalling = false);

    // From now to the stamp.
    static int getMinutes();

    // Stores a new count. The period that is running goes on; with full lives none was running.
    static void store(int hearts);
};

} // namespace ormelin
