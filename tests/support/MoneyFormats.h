#pragma once

#include "platform/host/DeviceLocale.h"

#include <string_view>

namespace support {

// How the C library's locales write money, as the device's reading gives it; the locales themselves need not be
// installed.
struct DeviceMoney {
    std::string_view locale;
    platform::MoneyFormat format;
};

inline const DeviceMoney BRAZIL{"pt_BR.UTF-8", {"BRL", ",", ".", 3, true, true}};
inline const DeviceMoney UNITED_STATES{"en_US.UTF-8", {"USD", ".", ",", 3, true, true}};
inline const DeviceMoney GERMANY{"de_DE.UTF-8", {"EUR", ",", ".", 3, false, true}};
// France groups digits with a narrow no-break space.
inline const DeviceMoney FRANCE{"fr_FR.UTF-8", {"EUR", ",", "\u202f", 3, false, true}};

} // namespace support
