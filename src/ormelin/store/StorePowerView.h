#pragma once

#include "ormelin/store/StoreWindow.h"
#include "ormelin/transaction/GoldRequest.h"

namespace ormelin {

// The offer of three units of a power or booster for less gold.
class StorePowerView : public StoreWindow {
public:
    StorePowerView() : StoreWindow("StorePowerView") {}

    void show() override;

private:
    void onBuy();
    bool tryToBuy();

    std::string powerName_;
    int cost_ = 0;
    GoldRequest request_{this};
};

} // namespace ormelin
