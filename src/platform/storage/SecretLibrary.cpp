#include "platform/storage/SecretLibrary.h"

#include "platform/core/SharedLibrary.h"

#include <future>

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
    // Opened once, or found once not to open, so that a missing library is not looked for again at each secret.
    static const std::shared_future<SecretLibrary> opening = std::async(std::launch::deferred, open).share();
    return opening.get();
}

} // namespace platform
