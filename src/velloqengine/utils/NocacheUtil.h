#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

// The token that keeps caches from answering with an old copy of a remote file.
struct NocacheUtil {
    // Random until one is set.
    static const std::string& noCache();
    static void setNoCache(std::string token);
    static void randomizeCache();

    static std::string getCacheUrl(std::string_view url);

    // Gives addresses tokens of their own, from records of `url` and `time`.
    static void setUrlArr(const List& entries);
};

} // namespace velloqengine
