#pragma once

#include "platform/core/Value.h"

// How a host sets up and steers settings, storage, network, sound and services.
namespace platform {

struct DeviceOptions {
    // Overrides the address in the settings when not empty.
    std::string serverUrl;

    // Whether there is a desktop, with speakers, a browser and notifications. If not, their use is only recorded.
    // The host opens the speakers (audio::openDeviceInBackground()) when it sees fit.
    bool hasDesktop = false;

    // Only for the user's own data folder.
    bool usesKeyring = false;
};

// Needs Paths::data(). Throws, with a message for the user, when the settings cannot be read.
void startDevice(const DeviceOptions& options);

// Returns once everything is saved. Harmless without a start.
void stopDevice();

void setDeviceOnline(bool isOnline);
void setDeviceInBackground(bool isInBackground);

// Steers or reads a sandbox: the first word names it, the rest is its command. Gives a record of the answer's fields.
// Throws std::invalid_argument, naming the choices, for words it does not know.
Value runSandboxCommand(const std::vector<std::string>& words);

} // namespace platform
