#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// What a deep link can ask for.
struct MobileApplicationAction {
    static constexpr std::string_view REDEEM = "redeem";
};

// Keeps the action of the latest deep link until the map shows, and then runs it.
class MobileActionController : public Singleton<MobileActionController> {
public:
    struct Action {
        std::string name;
        std::map<std::string, std::string> variables;

        // Reads "x://name?key=value&...". Nothing for a link of another form.
        static std::optional<Action> parse(std::string_view link);
    };

    using Singleton::Singleton;

    // Replaces a pending action.
    void create(Action action) { pending_ = std::move(action); }

    // Before the first screen it does nothing, since nobody would hear of a prize; during a level it waits.
    void execute();

private:
    void onRedeemed(const Value& answer);

    std::optional<Action> pending_;
};

} // namespace ormelin
