#pragma once

#include "ormelin/game/power/behaviours/BasicPower.h"

namespace ormelin {

// Changes the hand without spending a move.
class SwapPower : public BasicPower {
public:
    using BasicPower::BasicPower;
    bool execute(IPowerExecuteListener* listener) override;
};

// Adds a blank to the extra tiles.
class TrickPower : public BasicPower {
public:
    using BasicPower::BasicPower;
    bool execute(IPowerExecuteListener* listener) override;
};

// Opens the pouch, a second hand.
class BagPower : public BasicPower {
public:
    using BasicPower::BasicPower;
    bool execute(IPowerExecuteListener* listener) override;
};

// The wand: adds an illusion blank to the extra tiles.
class IlusionPower : public BasicPower {
public:
    using BasicPower::BasicPower;
    bool execute(IPowerExecuteListener* listener) override;
};

} // namespace ormelin
