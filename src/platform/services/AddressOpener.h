#pragma once

#include <string>

namespace platform {

// Hands an address to whatever opens it outside the game.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    virtual void open(const std::string& url) = 0;
};

} // namespace platform
