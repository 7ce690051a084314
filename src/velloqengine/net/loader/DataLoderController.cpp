/*
 * Turns the wait events into a count, asks for the view at each start, and closes it after a short
 * delay once the count is back at zero.
 */
#include "velloqengine/net/loader/DataLoderController.h"

#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace velloqengine {

namespace {

constexpr double CLOSE_DELAY = 0.1;

} // namespace

void DataLoderController::init(ContainerPtr stage, std::shared_ptr<IDataLoaderView> view)
{
    stage_ = std::move(stage);
    view_ = std::move(view);
    EventBroadcaster::addEventListener(DataLoaderEvent::SHOW_DATA_LOADER, {this, &DataLoderController::onShow});
    EventBroadcaster::addEventListener(DataLoaderEvent::DESTROY_DATA_LOADER, {this, &DataLoderController::onDestroy});
}

void DataLoderController::onShow()
{
    ++cont;
    if (view_) {
        view_->create(stage_);
    }
}

void DataLoderController::onDestroy()
{
    // An end without a start leaves 0 and not -1, so the next start still counts as 1.
    cont = std::max(cont - 1, 0);
    if (view_ && cont == 0) {
        // Holds the view itself, so an init() during the delay does not change which one is
        // closed.
        delayedCall(CLOSE_DELAY, {this, [view = view_] { view->destroy(); }});
    }
}

} // namespace velloqengine
