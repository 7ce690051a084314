#pragma once

#include <string_view>

namespace ormelin {

// A power's name is also the id of its inventory item.
struct PowerNames {
    static constexpr std::string_view SWAP = "swap";
    static constexpr std::string_view TRICK = "trick";
    static constexpr std::string_view BAG = "bag";
    static constexpr std::string_view HAMMER = "hammer";
    static constexpr std::string_view ILUSION = "ilusion";
    // A name only: there is no such power.
    static constexpr std::string_view HINT = "hint";

    // The powers whose units a guest keeps on the device.
    static constexpr std::string_view LIST[] = {ILUSION, TRICK, BAG, SWAP};

    // Empty for an order outside 0 to 4.
    static std::string_view getPowerNameByOrder(int order);
    // The frame of the power's icon; 0 for any other name.
    static int getPowerId(std::string_view name);
};

} // namespace ormelin
