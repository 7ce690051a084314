#include "platform/core/Memory.h"

#include <malloc.h>

namespace platform {

void releaseFreeMemory()
{
    // Without this, what a screen freed would stay counted as the game's for as long as it runs.
    malloc_trim(0);
}

} // namespace platform
