#pragma once

// The platform's and the engine's names, usable without their namespaces throughout the game.

#include "velloqengine/Prelude.h"

namespace ormelin {

using namespace velloqengine;
namespace log = platform::log;

} // namespace ormelin
