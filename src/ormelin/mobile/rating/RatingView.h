#pragma once

#include "ormelin/display/VectorWindow.h"

namespace ormelin {

// One question of the rating prompt, each answer leading to the next or ending it.
class RatingView : public VectorWindow {
public:
    enum class Question { doYouLikeIt, wouldYouRateIt, whyNot };

    static void create(Question question);

    explicit RatingView(Question question) : question_(question) {}

private:
    void show();
    void hide();
    void onConfirm();
    void onDecline();

    Question question_;
};

} // namespace ormelin
