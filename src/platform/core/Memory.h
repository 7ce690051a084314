#pragma once

namespace platform {

// Hands the heap's free pages back to the system, after a large part of the game has gone. Takes a few milliseconds.
void releaseFreeMemory();

} // namespace platform
