/*
 * Delivers tracking records at once while there is internet, and otherwise appends them to a list
 * that is mirrored in the local store and read back by the constructor. executeQueue() later sends
 * the head of that list as one batch. Both paths share queue_, which grows at its end and is cut
 * at its front.
 */
#include "ormelin/mobile/tracking/MobileTrackingRequest.h"

#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/persist/States.h"
#include "platform/core/Random.h"

namespace ormelin {

namespace {

constexpr std::string_view QUEUE_KEY = "mobile_tracking_request_queue";
constexpr std::string_view REQUEST_QUEUE = "mobile/queue";

} // namespace

MobileTrackingRequest::MobileTrackingRequest(Key key) : Singleton(key), queue_(States::getData(QUEUE_KEY).list()) {}

void MobileTrackingRequest::init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id)
{
    RequestController::init(gatewayUrl, publicRoot, id);
    available = true;
}

void MobileTrackingRequest::save(std::string_view kind, Record record)
{
    const std::string service = fmt::format("mobile/save_{}", kind);
    // The id is made here and kept with a queued record, so a batch that is sent again carries the
    // same ids.
    const Record params{{std::string(kind), std::move(record)}, {"request_id", Random::shared().uuid()}};
    if (DeviceNetController::hasInternet()) {
        callAMFRequest(service, params);
    } else {
        queue_.emplace_back(Record{{"method", service}, {"params", params}});
        States::setData(QUEUE_KEY, queue_);
    }
}

void MobileTrackingRequest::executeQueue(size_t limit)
{
    if (isSending_ || queue_.empty() || !DeviceNetController::hasInternet()) {
        return;
    }
    isSending_ = true;
    // With 1500 records kept and a limit of 1000, the first 1000 go out and 500 stay.
    const auto count = static_cast<std::ptrdiff_t>(std::min(limit, queue_.size()));
    callAMFRequest(REQUEST_QUEUE, {{"data", List(queue_.begin(), queue_.begin() + count)}},
                   {this, [this, count](const Value& reply) {
                        // Cleared after a failure too, so that a later call can try again. Records
                        // saved while the batch was under way stand behind the first `count`, so
                        // the erase leaves them alone.
                        isSending_ = false;
                        if (!reply.isNone()) {
                            queue_.erase(queue_.begin(), queue_.begin() + count);
                            States::setData(QUEUE_KEY, queue_);
                        }
                    }});
}

} // namespace ormelin
