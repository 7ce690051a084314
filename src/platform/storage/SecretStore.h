#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Texts that must not lie in the store, such as a log-in token. They go to the desktop's keyring when that is
// allowed and one answers, else to a file of the data folder that only the user can read. Failures are logged.
class SecretStore {
public:
    // Off until a host switches it on.
    static void useKeyring(bool isAllowed);

    static std::optional<std::string> get(std::string_view name);
    static void set(std::string_view name, std::string_view secret);
    static void remove(std::string_view name);
};

} // namespace platform
