#pragma once

#include "platform/core/Callback.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown for data that cannot be read: JSON, AMF, a clip, a picture.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs something that should never happen and tells the error listeners. The game goes on; a test fails.
void reportError(std::string_view message);

void addErrorListener(Callback<const std::string&> listener);

// Runs a step, reporting any exception that leaves it. False when there was one.
bool guarded(const std::function<void()>& step);

} // namespace platform
