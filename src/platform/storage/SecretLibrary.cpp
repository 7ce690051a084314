/*
 * Resolves the keyring functions by name at run time and gathers them in one table of pointers,
 * which get() hands out by reference. The pointers take their types from the library's own header,
 * so a call through the table is type-checked like a direct one.
 */
#include "platform/storage/SecretLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

constexpr const char* FILE_NAME = "libsecret-1.so.0";

SecretLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the keyring's library");
    SecretLibrary secret{};
    library.find("secret_password_lookup_sync", secret.lookupSync);
    library.find("secret_password_store_sync", secret.storeSync);
    library.find("secret_password_clear_sync", secret.clearSync);
    library.find("secret_password_free", secret.free);
    library.find("g_cancellable_new", secret.cancellableNew);
    library.find("g_cancellable_cancel", secret.cancellableCancel);
    return secret;
}

} // namespace

const SecretLibrary& SecretLibrary::get()
{
    return openedOnce(open);
}

} // namespace platform
