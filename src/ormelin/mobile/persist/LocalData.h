#pragma once

namespace ormelin {

// Builds the profile of a guest, or of a player without a connection, from the device's store.
struct LocalData {
    // Only the first call of a run counts.
    static void init();

    // The inventory.
    static void initGlobal();

    static inline bool initialized = false;

    // Start-up has found a stored token: and is still logging in with it; at all.
    static inline bool loadingFacebook = false;
    static inline bool loadedFacebook = false;
};

} // namespace ormelin
