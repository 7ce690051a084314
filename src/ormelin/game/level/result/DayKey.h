#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Date.h"

namespace ormelin {

// The start of a stored key for today. It is made of year, month and weekday, so it comes back within a month;
// players' stores hold keys of this form.
inline std::string dayKey()
{
    const Date today = Date::now();
    return fmt::format("{}{}{}", today.year(), today.month(), today.weekday());
}

} // namespace ormelin
