#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class PieceView;

// Hears of a power's use from its behaviour.
class IPowerExecuteListener {
public:
    using Pieces = std::vector<std::shared_ptr<PieceView>>;

    virtual void onPowerUsed(std::string_view powerName, const Pieces& affected, const Value& data) = 0;

protected:
    ~IPowerExecuteListener() = default;
};

} // namespace ormelin
