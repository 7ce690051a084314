/*
 * Logs the address with its secrets masked, then starts the desktop's browser for a web address
 * unless the sandbox is failing.
 */
#include "platform/services/sandbox/AddressSandbox.h"

#include "platform/core/Log.h"
#include "platform/net/Http.h"

#include <glib.h>

namespace platform {

void AddressSandbox::open(const std::string& url)
{
    record("open", {{"url", log::maskSecrets(url)}});
    if (!hasDesktop_ || isFailing() || !http::isWebAddress(url)) {
        return;
    }
    // The argument array needs writable characters, so both strings are local copies.
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    if (!g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr)) {
        log::warning("[AddressSandbox] cannot start a browser for {}", url);
    }
}

} // namespace platform
