#pragma once

#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

// The five days of the streak, and today's prize. Only taking the prize closes it.
class DailyRewardView : public SlidingWindow {
public:
    // The day of the streak counts from 1.
    static void create(int streakDay, Callback<> onGone = {});

    DailyRewardView(int streakDay, Callback<> onGone);

    void destroy() override;

    // One has been built in this run.
    static inline bool viewed = false;

private:
    void show();
    void fillSlot(vec::Clip& slot, int number) const;
    void onTake();

    int streakDay_;
    std::array<int, 5> amounts_;
    Callback<> onGone_;
};

} // namespace ormelin
