#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct RewardEvent;

// Answers RewardEvent::CREATE with a prize window, and credits prizes.
class RewardsController : public Singleton<RewardsController> {
public:
    using Singleton::Singleton;

    void init();
    // Whether init has run: a request made before is heard by nobody.
    bool isListening() const { return isListening_; }
    void create(int code, int amount, std::string_view grantId = {});

    // After the second that the gold takes to fly to the top bar. The window that gave it may be gone by then.
    // `alongside` runs as the gold is credited, so that a prize is booked as taken only with its gold. A prize that may
    // be offered again until its booking reaches the account gives its gold under `changeId`, once.
    void creditGoldLater(int amount, std::string_view reason, std::function<void()> alongside = {},
                         std::string changeId = {});
    void creditLivesLater(int amount);

    // An owed prize's gold, as creditGoldLater gives it.
    void creditOwedGoldLater(std::string id);

    // Gold that may be offered again under the same id: a signed-in player's account gets it once. An empty id is
    // gold that nothing offers twice.
    static void creditOnce(std::string_view changeId, int amount, std::string_view reason);

private:
    void onCreate(const RewardEvent& event);

    bool isListening_ = false;
};

} // namespace ormelin
