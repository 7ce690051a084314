#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The banner that names the gold that is missing.
struct TransactionWarning {
    static void addGoldWarning(int /*cost*/, std::string_view /*action*/, std::string_view /*label*/ = "") {}
};

} // namespace ormelin
