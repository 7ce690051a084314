#pragma once

#include "platform/host/DeviceLocale.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class CommandLine;

struct StageSize {
    int width = 0;
    int height = 0;

    // Reads "540x960". Throws std::invalid_argument for anything but a sensible portrait size.
    static StageSize parse(const std::string& text);
};

// What the command line says about the device. For what is left empty, each host has a default.
struct HostOptions {
    std::filesystem::path dataDir;
    std::optional<StageSize> size;
    std::string language;
    // How the device writes money. No option sets it.
    std::optional<MoneyFormat> money;
    std::string serverUrl;
    bool verbose = false;

    // The deep link of the launch.
    std::string link;

    // Adds the options for all but the link.
    void addTo(CommandLine& commandLine);
};

} // namespace platform
