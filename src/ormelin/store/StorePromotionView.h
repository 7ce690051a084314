#pragma once

#include "ormelin/store/StoreWindow.h"

namespace ormelin {

// The offer of one gold package, shown at half of a former price.
class StorePromotionView : public StoreWindow {
public:
    StorePromotionView() : StoreWindow("StorePromotionView") {}

    void show() override;
};

} // namespace ormelin
