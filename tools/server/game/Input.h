#pragma once

#include "platform/core/Value.h"

#include <stdexcept>

namespace server {

using platform::Date;
using platform::List;
using platform::Record;
using platform::Value;

// Thrown for a call that is malformed or not allowed. The caller is told why, and nothing has changed.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict readers of a record's fields: what is absent, of another kind or out of range is a Refusal.
namespace input {

constexpr int LARGEST = 1'000'000'000;

// A whole number, which may be written as text.
int integer(const Value& fields, std::string_view key, int least = -LARGEST, int most = LARGEST);

// The same, but 0 when absent or none.
int count(const Value& fields, std::string_view key, int most = LARGEST);

// A short text that is not empty. A number counts as its digits.
std::string text(const Value& fields, std::string_view key);

const Value& record(const Value& fields, std::string_view key);
const List& list(const Value& fields, std::string_view key, size_t longest = 1000);

} // namespace input

} // namespace server
