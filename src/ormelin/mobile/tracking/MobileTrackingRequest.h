#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/net/request/RequestController.h"

namespace ormelin {

// Sends the game's own tracking records, and keeps them in the local store while the network is away.
class MobileTrackingRequest : public Singleton<MobileTrackingRequest>, public RequestController {
public:
    explicit MobileTrackingRequest(Key key);

    void init(std::string_view gatewayUrl, std::string_view publicRoot, std::string_view id) override;

    // The kind is "user", "session", "level", "instance", "record" or "order"; it names the service and the field.
    void save(std::string_view kind, Record record);

    // Sends the oldest kept records in one call. They are forgotten only when that has succeeded.
    void executeQueue(size_t limit = 1000);

    static inline bool available = false;

private:
    List queue_;
    bool isSending_ = false;
};

} // namespace ormelin
