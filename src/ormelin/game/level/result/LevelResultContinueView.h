#pragma once

#include "ormelin/display/SlidingWindow.h"
#include "ormelin/transaction/GoldRequest.h"

namespace ormelin {

class LevelModel;

// The offer to play on for gold when the moves have run out or a bomb has gone off. It answers exactly once, and
// leaves the charging to whoever it answers.
class LevelResultContinueView : public SlidingWindow {
public:
    static std::shared_ptr<LevelResultContinueView> create(Callback<bool> answer, int cost);
    static std::string getContinueText();

    LevelResultContinueView(Callback<bool> answer, int cost);

    void freeContinue();

    void hide() override;
    void destroy() override;

private:
    void open();
    ClipPtr createArt() const;
    void bindButtons();
    void onContinue();
    void onFinish();
    void requestGold();
    void onPurchaseEnded(bool hasBought);
    bool canPay() const;
    void grant(std::string_view designEvent);
    void trackClick(std::string_view label, std::string_view designEvent) const;

    Callback<bool> answer_;
    int cost_;
    std::shared_ptr<LevelModel> level_;
    Scope opening_{this};
    GoldRequest purchase_{this};
};

} // namespace ormelin
