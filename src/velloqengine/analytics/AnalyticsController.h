#pragma once

#include "velloqengine/Prelude.h"

#include <limits>

namespace velloqengine {

// Page views and events, passed on to the event bus a moment later. It talks to no service itself.
class AnalyticsController : public Singleton<AnalyticsController> {
public:
    static constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

    using Singleton::Singleton;

    // Nothing is tracked until the game's server client has started and said so here.
    void onServerClientStarted(bool usesDevelopmentGateway);

    void init(std::string_view name, std::string_view account, std::weak_ptr<Owner> parent, bool useJS);
    void trackPageview(std::string_view page);
    void trackEvent(std::string_view category, std::string_view action = "", std::string_view label = "",
                    double value = NO_VALUE);

private:
    template <class BridgeEvent>
    void broadcastLater(BridgeEvent event);

    bool tracksPages_ = false;
    bool tracksEvents_ = false;
};

} // namespace velloqengine
