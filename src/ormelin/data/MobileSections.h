#pragma once

namespace ormelin {

struct MobileSections {
    // Puts the default avatar into the resource cache under its address, so that it never comes from the network.
    static void init();
};

} // namespace ormelin
