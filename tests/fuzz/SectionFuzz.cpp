// A section file of the map: any bytes are read into a section and its levels, or refused.

#include "ormelin/game/level/LevelModel.h"
#include "ormelin/map/section/SectionModel.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"

using namespace ormelin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Value file;
    try {
        file = parseJson({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        return 0;
    }
    SectionModel section;
    section.deserialize(file);
    for (const Value& entry : file["levels"].list()) {
        LevelModel().deserialize(entry, false);
    }
    return 0;
}
