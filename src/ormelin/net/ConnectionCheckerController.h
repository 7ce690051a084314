#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"

namespace ormelin {

// Shows the connection-error box and watches the network; when that is back, it runs the caller's action again.
class ConnectionCheckerController : public Singleton<ConnectionCheckerController> {
public:
    using Singleton::Singleton;

    // Without an action, the one that is remembered stays.
    void showView(Callback<> action = {});

    // Stops watching, and runs the action unless `isClose`. The box stays until the player closes it.
    void hideView(bool isClose = false);

private:
    Callback<> action_;
    Timer check_;
};

} // namespace ormelin
