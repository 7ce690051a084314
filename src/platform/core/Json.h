#pragma once

#include "platform/core/Value.h"

namespace platform {

// Throws FormatError for text that is not JSON or is nested deeper than any real data.
Value parseJson(std::string_view text);

// On one line. A date becomes its milliseconds, a real that is not finite null; a whole real keeps its point.
std::string toJson(const Value& value);

} // namespace platform
