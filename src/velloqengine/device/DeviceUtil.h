#pragma once

namespace velloqengine {

// What kind of device the program runs on; start-up sets the flags.
struct DeviceUtil {
    static inline bool isMobileDevice = false;
    static inline bool isIOS = false;
    static inline bool isAndroid = false;
    static inline bool isTouch = false;
};

} // namespace velloqengine
