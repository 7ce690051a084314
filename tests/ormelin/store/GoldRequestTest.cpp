// The wait for the outcome of a request for gold, when the outcome starts the next request.
#include "ormelin/transaction/GoldRequest.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "support/HostTest.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::ElementsAre;

struct GoldRequestTest : support::HostTest {
    static void answer(std::string_view outcome) { EventBroadcaster::broadcastEvent(TransactionEvent(outcome)); }
};

// The outcome that is running asks again on the same request, whose listeners of the same events it replaces while
// the old one still runs and reads what it holds: a listener freed during its own call would show under the sanitised
// build.
TEST_F(GoldRequestTest, AnOutcomeMayAskAgainAndTheNextOutcomeIsTheNewRequestsAlone)
{
    GoldRequest request(this);
    std::vector<std::string> heard;
    const std::string context(64, 'c');
    request.send(Transaction::COINS, 10, "first",
                 {this, [&heard, &request, context, this](bool isBought) {
                      heard.push_back(fmt::format("first {}", isBought));
                      request.send(
                          Transaction::COINS, 20, context,
                          {this, [&heard](bool isBought) { heard.push_back(fmt::format("second {}", isBought)); }});
                      heard.push_back(context);
                  }});
    answer(TransactionEvent::DENIED);
    answer(TransactionEvent::COMPLETE);
    answer(TransactionEvent::COMPLETE);
    EXPECT_THAT(heard, ElementsAre("first false", context, "second true"));
}

} // namespace
} // namespace ormelin
