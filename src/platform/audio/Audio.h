#pragma once

#include <string>
#include <vector>

// Where sounds go. Until a device is opened they play silently, and end by the platform's clock.
namespace platform::audio {

// Without a device this logs a warning, answers false, and the game stays silent.
bool openDevice();

// The same on another thread, since a sound system can take a tenth of a second to answer. The first sound that
// is played, or closeDevice(), waits for it.
void openDeviceInBackground();

// Stops every sound and goes back to silence.
void closeDevice();

// From now on the name of each sound that starts is kept for takePlayed().
void recordPlayed();

// The names since the last call, in order.
std::vector<std::string> takePlayed();

} // namespace platform::audio
