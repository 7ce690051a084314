#pragma once

#include "ormelin/language/LanguageModel.h"

namespace ormelin {

// The Portuguese texts. They are built in, so they also stand in for a language file that cannot be read.
struct LanguageDefault {
    static const LanguageTable DATA;
};

} // namespace ormelin
