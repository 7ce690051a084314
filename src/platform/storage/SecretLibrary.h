#pragma once

#include <libsecret/secret.h>

namespace platform {

// The keyring's library, opened when a secret is first kept in the keyring or read from it rather than with the
// program: the keyring is asked only for a secret that lies in it, and never before the first picture.
struct SecretLibrary {
    // Opens it on the first call. Throws std::runtime_error when it cannot be opened, on this call and every later
    // one.
    static const SecretLibrary& get();

    decltype(&secret_password_lookup_sync) lookupSync;
    decltype(&secret_password_store_sync) storeSync;
    decltype(&secret_password_clear_sync) clearSync;
    decltype(&secret_password_free) free;
    // GIO's, which the program does not load itself.
    decltype(&g_cancellable_new) cancellableNew;
    decltype(&g_cancellable_cancel) cancellableCancel;
};

} // namespace platform
