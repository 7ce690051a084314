#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class Dimmer;
class LevelModel;
class LevelResultContinueView;
class LevelResultView;

// Runs everything between the end of a level and its result window, and opens the offer to continue.
class LevelResultController : public Singleton<LevelResultController> {
public:
    using Singleton::Singleton;

    // The level is over. With `allowHeartDiscount` the top bar has yet to show the life that a loss has cost.
    void init(std::shared_ptr<LevelModel> level, bool allowHeartDiscount);

    // Books the result and opens its window.
    void showResult(bool allowHeartDiscount = true);
    void destroyResult();

    // Dims the level's background, once.
    void createBlack();

    // Does nothing while an offer is open. The answer is true to play on, at the price `continueCost()`.
    void createContinue(Callback<bool> answer, int cost);

    // The price that the latest offer showed; 0 if it was then granted for free.
    int continueCost() const { return cost_; }

    // Reads the next level's file ahead of time.
    void loadExtraAssets();

    // Null while they are not open.
    std::shared_ptr<LevelResultView> view;
    std::shared_ptr<LevelResultContinueView> continueView;

private:
    friend class LevelResultContinueView;

    void showMessage(bool allowHeartDiscount);
    void onBannerGone();
    void createResult(bool allowHeartDiscount);

    std::shared_ptr<LevelModel> level_;
    std::shared_ptr<Dimmer> black_;
    int cost_ = 0;
};

} // namespace ormelin
