#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The units of powers and boosters that the player holds.
class InventoryController : public Singleton<InventoryController> {
public:
    using Singleton::Singleton;

    void init(const List& /*items*/) {}

    std::shared_ptr<class InventoryModel> model;
};

} // namespace ormelin
