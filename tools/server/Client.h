#pragma once

#include "platform/core/Value.h"

#include <filesystem>

namespace server {

// Sends a test control to a running server, with this program's time, and waits for the answer. It passes by the
// game's network, which may be off. Throws when the control is refused.
platform::Record sendControl(const std::string& baseUrl, const std::vector<std::string>& words);

// What a server has logged: `calls`, and the names of their `services`.
platform::Value readLog(const std::filesystem::path& file);

} // namespace server
