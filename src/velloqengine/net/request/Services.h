#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

// The gateway, and the addresses of those services that have their own.
class Services {
public:
    void addServiceURL(std::string_view name, std::string_view url, std::string_view altUrl = "")
    {
        urls_.set(name, url);
        altUrls_.set(name, altUrl);
    }

    std::string getServiceURL(std::string_view name, bool useAltAdress = false) const
    {
        return useAltAdress ? altUrls_[name].toText() : gateway + urls_[name].toText();
    }

    std::string gateway;

private:
    Value urls_;
    Value altUrls_;
};

} // namespace velloqengine
