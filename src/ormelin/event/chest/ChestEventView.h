#pragma once

#include "ormelin/display/BasicWindow.h"
#include "ormelin/event/EventEntryModel.h"

namespace ormelin {

// Shows what a chest holds: closed, with the time that is left and a way to the other chests; or just opened.
class ChestEventView : public BasicWindow {
public:
    static void create(const EventEntryModel& event, int index, bool isOpened);

    ChestEventView(EventEntryModel event, int index, bool isOpened);

    void destroy() override;

private:
    void show();
    void fill();
    void step(int direction);
    void showTime();

    EventEntryModel event_;
    int index_;
    bool isOpened_;
    ClipPtr clip_;
    std::shared_ptr<gpu::TextField> time_;
};

} // namespace ormelin
