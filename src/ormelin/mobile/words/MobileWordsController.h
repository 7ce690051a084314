#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The dictionary.
class MobileWordsController : public Singleton<MobileWordsController> {
public:
    using Singleton::Singleton;

    void init(std::string_view language);
};

} // namespace ormelin
