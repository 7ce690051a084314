// A level file: any bytes are read into a level or refused, and a level that is read can be played.

#include "ormelin/game/level/LevelModel.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"

#include <cstdlib>

using namespace ormelin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LevelModel level;
    try {
        level.deserializeDetails(parseJson({reinterpret_cast<const char*>(data), size}));
    } catch (const FormatError&) {
        return 0;
    }
    const bool isPlayable = !level.vGoals.empty() && level.challengeValue > 0 && level.col > 0 && level.row > 0 &&
                            level.vStarPoints.size() == 3;
    if (!isPlayable) {
        std::abort();
    }
    return 0;
}
