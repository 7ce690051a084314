/*
 * Finds a command or a state field by name in a registry and runs it against the session. The
 * constructors of Command and StateField enter their own addresses there, so those objects must
 * stay where they are for as long as sessions run. What an action throws becomes an answer with
 * "ok" false, while lookUp lets its exceptions out to the caller.
 */
#include "drive/Session.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/storage/Store.h"

#include <fmt/core.h>

namespace drive {

using namespace platform;

namespace {

// In a list, a step is an index, "length", or the name of one of its records.
Value follow(const Value& value, const std::string& step)
{
    if (!value.isList()) {
        return value[step];
    }
    if (step == "length") {
        return value.size();
    }
    if (parseNumber(step)) {
        // Negative indexes count from the end: in a list of three, -1 gives 3 - 1 = 2, the last
        // item.
        const int index = toInt(step);
        return value[index < 0 ? value.size() + index : size_t(index)];
    }
    const List& items = value.list();
    // The first item of that name is taken, and an empty value stands for none.
    const auto named =
        std::find_if(items.begin(), items.end(), [&](const Value& item) { return item["name"] == step; });
    return named == items.end() ? Value() : *named;
}

} // namespace

Value Session::run(std::string_view line)
{
    const Arguments arguments(line);
    const auto found = Command::all().find(arguments.command());
    if (found == Command::all().end()) {
        return failure("unknown command " + arguments.command());
    }
    const auto& [name, command] = *found;
    try {
        if (command->usage.empty()) {
            arguments.require(0);
        }
        Value answer = command->action(*this, arguments);
        // The stepped clock outruns the disk, so what `kill` leaves would otherwise be a matter of luck.
        Store::syncAll();
        // Tested before "ok" is added, so an answer without fields of its own leaves the earlier
        // one in place. A failed command does so too.
        if (answer.size() > 0) {
            lastAnswer = answer;
        }
        answer.set("ok", true);
        return answer;
    } catch (const BadUsage&) {
        return failure(fmt::format("usage: {} {}", name, command->usage));
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

Value Session::state()
{
    Value state;
    for (const auto& [name, field] : StateField::all()) {
        if (field->listing == StateField::Listing::listed) {
            state.set(name, field->read(*this));
        }
    }
    return state;
}

Value Session::lookUp(std::string_view path)
{
    // Brackets are another way to write a step: "level.goals[0].current" becomes
    // "level.goals.0.current", which gives four steps.
    const auto steps = text::split(text::replaceAll(text::replaceAll(path, "[", "."), "]", ""), ".");
    const auto found = StateField::all().find(steps.front());
    if (found == StateField::all().end()) {
        throw std::invalid_argument("the state has no field " + steps.front());
    }
    Value value = found->second->read(*this);
    for (auto step = steps.begin() + 1; step != steps.end(); ++step) {
        value = follow(value, *step);
    }
    return value;
}

std::map<std::string, const Command*, std::less<>>& Command::all()
{
    // Made at the first call, so commands defined as globals in other files can register whatever
    // order those files are initialised in.
    static std::map<std::string, const Command*, std::less<>> commands;
    return commands;
}

StateField::StateField(std::string name, std::function<Value(Session&)> read, Listing listing)
    : read(std::move(read)), listing(listing)
{
    // A second field of the same name takes the place of the first.
    all()[std::move(name)] = this;
}

std::map<std::string, const StateField*, std::less<>>& StateField::all()
{
    static std::map<std::string, const StateField*, std::less<>> fields;
    return fields;
}

} // namespace drive
