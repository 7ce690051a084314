#pragma once

#include <cstddef>
#include <memory>

namespace platform {

// Hands the heap's free pages back to the system, after a large part of the game has gone. That takes a few
// milliseconds, which are spent on a thread that gives memory back beside the frames.
void releaseFreeMemory();

// Frees memory from malloc() on that thread: giving a large block back to the system takes milliseconds too. The free
// pages are handed back there half a second after the last of what it was given to free, unless they were meanwhile.
void freeAside(void* memory);

// Has the system give at once the pages of a block that is about to be written over whole: a fault for each page as
// it is first written takes several times as long. Pages that the block already has stay as they are.
void populate(void* memory, size_t bytes);

// Lets go of what is held, on that thread, for the same reason, and hands its pages back in the same way.
void releaseAside(std::shared_ptr<const void> held);

} // namespace platform
