#pragma once

#include "ormelin/config/Hosts.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

// Names this build's environment and platform, and its hosts.
struct Configuration {
    std::string environment() const { return "live"; }
    std::string platform() const { return "android"; }

    Api api() const { return {BuildSettings::current().apiHost}; }
    Assets assets() const { return {BuildSettings::current().assetsHost}; }
    Sections sections() const { return {BuildSettings::current().sectionsHost}; }
};

} // namespace ormelin
