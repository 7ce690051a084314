#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The switches that the server hands out once a run. Until then, and offline, all are off.
struct FeatureUtil {
    static constexpr std::string_view CROSSPROMOTION = "crosspromotion";

    // Adds records of `name` and `status`. Of two with one name the first decides.
    static void setData(const List& features);
    static bool isFeatureActive(std::string_view name);
};

} // namespace ormelin
