#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The word of the day.
class WordDayController : public Singleton<WordDayController> {
public:
    using Singleton::Singleton;

    void checkWord(std::string_view /*word*/) {}
};

} // namespace ormelin
