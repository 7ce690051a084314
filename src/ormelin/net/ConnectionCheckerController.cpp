/*
 * Polls the network once a second while a remembered action waits, and runs that action when the
 * connection is back.
 */
#include "ormelin/net/ConnectionCheckerController.h"

#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/net/ConnectionErrorView.h"
#include "platform/gpu/AnimationClock.h"

namespace ormelin {

void ConnectionCheckerController::showView(Callback<> action)
{
    if (action) {
        action_ = std::move(action);
    }
    ConnectionErrorView::create();

    constexpr double checkSeconds = 1;
    // Ends the former watch, so that repeated calls leave one timer running.
    check_.cancel();
    check_ = gpu::AnimationClock::repeatCall(checkSeconds, {this, [this] {
                                                                if (DeviceNetController::hasInternet()) {
                                                                    hideView();
                                                                }
                                                            }});
}

void ConnectionCheckerController::hideView(bool isClose)
{
    check_.cancel();
    // The action is taken out before it runs, so if it fails and calls showView() again, the newly
    // remembered one is not lost. With `isClose` it is simply forgotten.
    if (const auto action = std::exchange(action_, {}); !isClose) {
        action();
    }
}

} // namespace ormelin
