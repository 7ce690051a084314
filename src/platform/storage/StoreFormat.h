#pragma once

#include "platform/core/Value.h"

#include <optional>

// A store's file: one line of JSON, then a line with its MD5 digest. What JSON cannot carry is written as a record
// of one field, {"$date": 0} or {"$real": "nan"}, and a key that begins with "$" gets a second one.
namespace platform::storeformat {

std::string write(const Value& record);

// Nothing when the bytes are damaged.
std::optional<Value> read(std::string_view bytes);

} // namespace platform::storeformat
