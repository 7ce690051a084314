#pragma once

#include "ormelin/display/SlidingWindow.h"
#include "ormelin/transaction/GoldRequest.h"

namespace ormelin {

// Sells all the missing lives at once for gold, and offers to ask friends for one.
class HeartsOverView : public SlidingWindow {
public:
    static std::shared_ptr<HeartsOverView> create(int livesHeld);

    explicit HeartsOverView(int livesHeld);

    void hide() override;

private:
    void show();
    void onBuy();
    void onAnswer(bool isBought);
    void onAnyPurchase();
    void onAsk();
    bool areLivesFull() const;

    int missing_;
    bool hasActivity_ = false;
    GoldRequest request_{this};
    Scope whileOpen_{this};
};

} // namespace ormelin
