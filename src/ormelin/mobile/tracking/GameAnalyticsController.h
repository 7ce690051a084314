#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Relays analytics records through the game server. It does nothing until the server has answered init() with yes.
class GameAnalyticsController : public Singleton<GameAnalyticsController> {
public:
    using Singleton::Singleton;

    void init();
    bool available() const { return enabled_; }

    // First closes a session that an earlier run has left open.
    void startSession();
    void endSession(Callback<const Value&> callback = {});

    void trackDesignEvent(std::string_view name, double value = 0);

    // The action is "Start", "Complete" or "Fail".
    void trackProgressionEvent(std::string_view action, std::string_view level);
    void trackResourceEvent(int amount, std::string_view flowType, std::string_view currency, std::string_view itemType,
                            std::string_view itemId);
    void trackBusinessEvent(std::string_view itemType, std::string_view itemId, double price, std::string_view currency,
                            std::string_view reason, const Value& receipt = {});

private:
    void onInit(const Value& reply);
    void send(std::string_view service, std::string_view category, Record record, Callback<const Value&> callback = {});
    Record deviceFields() const;
    int64_t serverSeconds() const;

    std::string platform_;
    bool enabled_ = false;
    int64_t offset_ = 0;
    std::string sessionId_;
    int sessionNum_ = 1;
};

} // namespace ormelin
