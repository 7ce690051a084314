#pragma once

#include "drive/Arguments.h"
#include "drive/DriveOptions.h"
#include "drive/Driver.h"

namespace drive {

using platform::List;
using platform::Record;
using platform::Value;

// One run of the game under a script: it carries out commands, and reads the state.
class Session {
public:
    explicit Session(const DriveOptions& options) : options(options), driver(options) {}

    // Gives the answer, with "ok" true or false. Never throws.
    Value run(std::string_view line);

    Value state();

    // A field such as "level.goals.0.current"; none where the path leads nowhere. Throws for an unknown first name.
    Value lookUp(std::string_view path);

    const DriveOptions options;
    Driver driver;

    // The latest answer that had more to say than "ok".
    Value lastAnswer;
};

// The commands and the fields of the state register themselves, from any file in commands/:
//     const Command back{"back", "", [](Session& session, const Arguments&) { session.driver.host().pressBack(); }};
//     const StateField texts{"texts", [](Session& session) { return toList(session.driver.texts()); }};
struct Command {
    using Action = std::function<Record(Session&, const Arguments&)>;

    // The action gives the fields of its answer, or nothing, and throws to fail. An empty usage allows no words.
    template <class Function>
    Command(std::string name, std::string usage, Function function) : usage(std::move(usage))
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Session&, const Arguments&>>) {
            action = [function](Session& session, const Arguments& words) {
                return function(session, words), Record{};
            };
        } else {
            action = function;
        }
        all()[std::move(name)] = this;
    }

    static std::map<std::string, const Command*, std::less<>>& all();

    std::string usage;
    Action action;
};

struct StateField {
    // An unlisted field can be tested, but is not in the answer of `state`.
    enum class Listing { listed, unlisted };

    StateField(std::string name, std::function<Value(Session&)> read, Listing listing = Listing::listed);

    static std::map<std::string, const StateField*, std::less<>>& all();

    std::function<Value(Session&)> read;
    Listing listing;
};

inline List toList(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

inline Value failure(std::string_view error)
{
    return Record{{"ok", false}, {"error", error}};
}

} // namespace drive
