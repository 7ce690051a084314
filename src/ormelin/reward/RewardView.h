#pragma once

#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

// Names a prize, and credits it when the player goes on. Several may lie on top of each other.
class RewardView : public SlidingWindow {
public:
    // A grant's id, when given, names the gold that the window owes.
    static void create(int code, int amount, std::string_view grantId = {});

    // Whether one is on the screen, so that other windows can wait their turn.
    static bool isAnyOpen() { return openCount_ > 0; }

    RewardView(int code, int amount) : SlidingWindow("RewardView", Sounds::off), code_(code), amount_(amount) {}

    void destroy() override;

private:
    static inline int openCount_ = 0;

    void show();
    void fill(vec::Clip& clip) const;
    void onContinue();

    int code_;
    int amount_;
    // Gold is owed from the moment the window opens, for the server has granted it by then.
    std::string owedId_;
};

} // namespace ormelin
