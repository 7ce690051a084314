#pragma once

#include "drive/monkey/Glance.h"

namespace drive {

// Follows the player's gold from outside, and asks for a ground for every change: a prize or a purchase explains one
// gain, a level its stars and its refunds, and gold is spent only in a level or a window. It knows no prices.
class GoldAudit {
public:
    // Throws for a change that has no ground.
    void check(const Glance& now);

private:
    void collectGrounds(const Glance& now);
    bool explainsGain(int gain, const Glance& now);
    bool explainsLoss(const Glance& now) const;

    Glance last_;
    int unpaidGrounds_ = 0;
    int spentInLevel_ = 0;
};

} // namespace drive
