/*
 * Turns a deep link into a named action with variables, and holds it until a screen other than the
 * level is up. A redeem action then sends its code to the server, and a reward in the answer is
 * broadcast as an event.
 */
#include "ormelin/mobile/MobileActionController.h"

#include "ormelin/data/Screen.h"
#include "ormelin/mobile/net/MobileRequestController.h"
#include "ormelin/reward/RewardEvent.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <charconv>

namespace ormelin {

namespace {

constexpr double RETRY_SECONDS = 0.1;

// "12 bars" is 12.
int leadingNumber(const Value& value)
{
    const std::string digits(text::trim(value.toText()));
    int number = 0;
    // Text that does not begin with a number leaves the 0 in place.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

std::optional<MobileActionController::Action> MobileActionController::Action::parse(std::string_view link)
{
    const size_t slashes = link.find("//");
    const auto pieces = text::split(slashes == std::string_view::npos ? "" : link.substr(slashes + 2), "?");
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    Action action{pieces[0]};
    if (pieces[1].empty()) {
        return action;
    }
    for (const std::string& pair : text::split(pieces[1], "&")) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            return std::nullopt;
        }
        // Decoded only after the splitting, so an encoded "&" or "=" stays part of its value. The
        // first "=" divides the pair: "id=a=b" gives "a=b".
        action.variables[text::urlDecode(pair.substr(0, equals))] = text::urlDecode(pair.substr(equals + 1));
    }
    return action;
}

void MobileActionController::execute()
{
    const std::string screen = ScreenManager::getInstance().getCurrentScreenId();
    if (screen == Screen::GAME) {
        delayedCall(RETRY_SECONDS, {this, &MobileActionController::execute});
    } else if (!screen.empty()) {
        // The action is taken out before it runs, so a further call cannot redeem it twice. One
        // with another name is dropped here.
        if (auto action = std::exchange(pending_, {}); action && action->name == MobileApplicationAction::REDEEM) {
            MobileRequestController::getInstance().redeemCode(action->variables["id"],
                                                              {this, &MobileActionController::onRedeemed});
        }
    }
}

void MobileActionController::onRedeemed(const Value& answer)
{
    if (const Value& reward = answer["reward"]; reward.isRecord()) {
        EventBroadcaster::broadcastEvent(
            RewardEvent(RewardEvent::CREATE, leadingNumber(reward["type"]), leadingNumber(reward["amount"])));
    }
}

} // namespace ormelin
