#pragma once

#include "platform/host/HostOptions.h"

#include <functional>

namespace platform {

// Runs a game in a window until it ends, and gives the program's exit status. If another process holds the data
// folder, that one gets the link instead. Throws, with a message for the user, when there is no display or no folder.
int runInWindow(const HostOptions& options, const std::function<void()>& launch);

} // namespace platform
