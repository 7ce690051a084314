#include "ormelin/data/Gift.h"

namespace ormelin {

std::string Gift::getLevelFromGiftId(std::string_view id)
{
    // The gates lie twenty levels apart. The first one got its id late, in the middle of the others'.
    constexpr int gateGap = 20;
    const int number = std::to_string(toInt(id)) == id ? toInt(id) : 0;
    int level = 0;
    if (id == REQUEST_LEVEL_21_UNLOCK) {
        level = 21;
    } else if (number >= 7 && number <= 21) {
        level = 41 + (number - 7) * gateGap;
    } else if (number >= 23 && number <= 32) {
        level = 341 + (number - 23) * gateGap;
    }
    return fmt::format("{:03}", level);
}

} // namespace ormelin
