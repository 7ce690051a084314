#pragma once

// The platform's everyday vocabulary, usable without its namespace throughout the engine.

#include "platform/core/Callback.h"
#include "platform/core/Errors.h"
#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

#include <optional>

namespace platform::vec {
}
namespace platform::gpu {
}

namespace velloqengine {

using namespace platform;
namespace log = platform::log;

} // namespace velloqengine
