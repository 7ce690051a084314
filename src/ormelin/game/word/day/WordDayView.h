#pragma once

#include "ormelin/display/BasicWindow.h"

namespace ormelin {

struct WordDayModel;

// Shows the word of the day as a row of gold tiles, with its prize.
class WordDayView : public BasicWindow {
public:
    WordDayView() : BasicWindow("WordDayView", Sounds::off) {}

    void show(const WordDayModel& model);
    void destroy() override;
};

} // namespace ormelin
