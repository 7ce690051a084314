#pragma once

#include "ormelin/store/StoreWindow.h"
#include "ormelin/store/pack/PackUtil.h"
#include "ormelin/transaction/GoldRequest.h"

namespace ormelin {

// The offer of the starter pack, the super pack or the champions pack.
class StorePackView : public StoreWindow {
public:
    explicit StorePackView(Pack pack);

    void show() override;
    bool canBeClosed() const override { return !isBuying_; }

private:
    void fillItems(vec::Clip& clip) const;
    void startCountdown(const Rect& place);
    void onBuy();
    void onAnswer(bool isBought);

    Pack pack_;
    bool isBuying_ = false;
    GoldRequest request_{this};
};

} // namespace ormelin
