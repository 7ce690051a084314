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

// A cleared block for what is about to be written over whole, such as a patch of the screen, freed by std::free():
// its pages are given at once, where a fault for each page as it is first written takes several times as long, and a
// block of half a huge page or more is laid on huge pages where the system allows it, which takes a fraction of that
// again. Null when there is no memory.
void* allocateToWrite(size_t bytes);

// Lets go of what is held, on that thread, for the same reason, and hands its pages back in the same way.
void releaseAside(std::shared_ptr<const void> held);

} // namespace platform
