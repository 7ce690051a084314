#pragma once

#include "ormelin/config/FeatureUtil.h"

namespace ormelin {

struct FeatureController {
    // Asks the server for the switches, and calls back once, whatever the answer.
    static void init(Callback<> onLoaded);

    static bool isFeatureActive(std::string_view name) { return FeatureUtil::isFeatureActive(name); }
};

} // namespace ormelin
