#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// A bundle of gold and powers that is sold for money.
struct Pack {
    struct Units {
        std::string_view power;
        int count;
    };

    // Its kind of Transaction, which is also the key of its button's title.
    std::string_view kind;
    std::string_view buttonClip;
    std::string_view titleKey;
    std::string_view goldLogReason;
    int gold;
    std::vector<Units> units;

    // With their signs.
    std::string price;
    std::string formerPrice;

    // The richer packs are offered until midnight.
    bool isStarterPack() const;
};

struct PackUtil {
    static constexpr int GOLD_FROM_STORE[] = {3150, 6480};

    // On the device neither is ever set, so the pack is the starter pack.
    static inline bool isChampionsPack = false;
    static inline bool isSuperPack = false;
    static inline int daysWithoutSpend = 1;

    static Pack currentPack();
    static Pack starterPack();

    // The pack sold under that kind of request, the starter pack for any other.
    static Pack packOf(std::string_view kind);

    // Picks a richer pack for a player who has paid before, on every third day without spending. False on others.
    static bool choosePack(double hoursSincePurchase);

    // A tenth more for each doubling of the weeks without spending.
    static int getGoldAmount(int gold);

    // Seconds to local midnight.
    static int getRemainingTime();

    // Shows the time to midnight at once and every second, and calls `onOver` right after the last second.
    static void countDown(const Owner* owner, const std::function<void(const std::string&)>& showTime,
                          const std::function<void()>& onOver);
};

} // namespace ormelin
