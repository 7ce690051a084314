#pragma once

#include "ormelin/event/EventEntryModel.h"

namespace ormelin {

// The server's timed events. There are none until init() has been answered.
class EventController : public Singleton<EventController> {
public:
    using Singleton::Singleton;

    void init();

    // The first of that type, or nothing.
    std::optional<EventEntryModel> getEventByType(std::string_view type) const;

private:
    void onEvents(const Value& reply);
    void onProgress(const Value& reply);

    std::vector<EventEntryModel> entries_;
};

} // namespace ormelin
