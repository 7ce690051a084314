#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Answers requests for gold.
class TransactionController : public Singleton<TransactionController> {
public:
    using Singleton::Singleton;

    void init() {}

    // The next opening of the store builds its catalogue anew.
    void dropModel() {}
};

} // namespace ormelin
