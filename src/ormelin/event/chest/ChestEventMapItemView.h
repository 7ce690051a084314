#pragma once

#include "ormelin/event/EventEntryModel.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// A chest above a level's button, with the time that the event has left. A tap shows what it holds.
class ChestEventMapItemView : public SelfHeld {
public:
    ChestEventMapItemView(EventEntryModel event, gpu::Sprite& map, int index, int level);
    ~ChestEventMapItemView() override;

    // Fades out for good.
    void open();
    void refreshIndex();

private:
    void followButton();
    void showTime();

    EventEntryModel event_;
    int level_;
    std::shared_ptr<gpu::Button> button_;
};

} // namespace ormelin
