// Reading and testing the state, and those of its fields that any screen has.

#include "drive/Session.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace drive {

using namespace platform;

namespace {

// How long "until" waits when the script gives no time of its own.
constexpr double UNTIL_SECONDS = 30;

// A record matches by its name, or by some of its fields.
bool matches(const Value& item, const Value& wanted)
{
    // Anything but a record has to be equal as a whole.
    if (!item.isRecord()) {
        return item == wanted;
    }
    if (!wanted.isRecord()) {
        return item.has("name") && item["name"] == wanted;
    }
    // Fields that are not mentioned do not matter, and nested records are compared in the same
    // way: {"name": "play", "x": 10} matches {"x": 10}. An empty record matches every record.
    return std::all_of(wanted.record().begin(), wanted.record().end(),
                       [&](const auto& field) { return matches(item[field.first], field.second); });
}

// What counts as a part depends on the whole: a piece of a text, a key or some fields of a record,
// or one matching item of a list.
bool contains(const Value& whole, const Value& part)
{
    if (whole.isText()) {
        return text::contains(whole.toText(), part.toText());
    }
    if (whole.isRecord()) {
        return part.isText() ? whole.has(part.toText()) : matches(whole, part);
    }
    return std::any_of(whole.list().begin(), whole.list().end(),
                       [&](const Value& item) { return matches(item, part); });
}

template <class Order>
bool isOrdered(const Value& found, const Value& wanted)
{
    // The test for a missing value comes first, since otherwise it would be turned into a number
    // and might pass for a small one.
    return !found.isNone() && Order()(found.toReal(), wanted.toReal());
}

// A path that leads nowhere lacks nothing, so that a slip of the pen does not pass as a success.
const std::map<std::string, std::function<bool(const Value&, const Value&)>> TESTS = {
    {"==", std::equal_to<>()},
    {"!=", std::not_equal_to<>()},
    {"<", isOrdered<std::less<>>},
    {"<=", isOrdered<std::less_equal<>>},
    {">", isOrdered<std::greater<>>},
    {">=", isOrdered<std::greater_equal<>>},
    {"contains", contains},
    {"lacks", [](const Value& whole, const Value& part) { return !whole.isNone() && !contains(whole, part); }},
};

// The words PATH [TEST] JSON.
class Expectation {
public:
    // The second word decides the form. In "PATH >= 5" it is a known test, so the length is 3 and
    // the JSON is word 2; in "PATH 5" it is not, so the length is 2, the test is "==" and the JSON
    // is word 1. A text that equals the name of a test therefore needs the long form.
    explicit Expectation(const Arguments& words)
        : length(TESTS.contains(words.word(1)) ? 3 : 2), path_(words.word(0)),
          test_(length == 3 ? words.word(1) : "=="), wanted_(words.json(length - 1))
    {
    }

    void await(Session& session, double seconds) const
    {
        Value found;
        // Each check looks the path up again and keeps what it found, so the message shows the
        // last value seen and not the first.
        if (!session.driver.waitUntil([&] { return TESTS.at(test_)(found = session.lookUp(path_), wanted_); },
                                      seconds)) {
            throw std::runtime_error(
                fmt::format("expected {} {} {}, but it is {}", path_, test_, toJson(wanted_), toJson(found)));
        }
    }

    // Has to stay declared above the other members: they are initialized in the order of
    // declaration, and test_ and wanted_ depend on it.
    const size_t length;

private:
    std::string path_;
    std::string test_;
    Value wanted_;
};

void expect(Session& session, const Arguments& words)
{
    const Expectation expectation(words);
    // The number of words can be checked only now, because it depends on whether a test was given.
    words.require(expectation.length);
    expectation.await(session, 0);
}

void until(Session& session, const Arguments& words)
{
    const Expectation expectation(words);
    const size_t length = expectation.length;
    words.require(length, length + 1);
    // The time follows the JSON, so its index is the length: in "PATH >= 5 10" word 3 is the 10
    // seconds, in "PATH 5 10" it is word 2.
    expectation.await(session, words.count() > length ? words.seconds(length) : UNTIL_SECONDS);
}

Record state(Session& session, const Arguments& words)
{
    words.require(0, 1);
    if (words.count() == 1) {
        return {{"value", session.lookUp(words.word(0))}};
    }
    // The state is read before the sounds are forgotten, so each whole state tells those since the
    // last one. Asking for a single path forgets nothing.
    Record whole = session.state().record();
    session.driver.forgetSounds();
    return whole;
}

Record help(Session&, const Arguments&)
{
    // These are written out by hand, while the loop adds the commands that have registered
    // themselves.
    List usages = {"restart", "stop", "kill", "device NAME", "include FILE", "server start|stop"};
    for (const auto& [name, command] : Command::all()) {
        // The trimming removes the space that is left behind a command without a usage.
        usages.emplace_back(text::trim(name + " " + command->usage));
    }
    return {{"commands", usages}};
}

Value buttons(Session&)
{
    List buttons;
    for (const auto& [name, bounds, spot] : reachableButtons()) {
        // Each number is rounded by itself, so the edges can be off by one: x 10.4 and width 5.4
        // give 10 and 5, though the right edge at 15.8 would round to 16.
        buttons.emplace_back(Record{{"name", name},
                                    {"x", std::lround(bounds.x)},
                                    {"y", std::lround(bounds.y)},
                                    {"width", std::lround(bounds.width)},
                                    {"height", std::lround(bounds.height)}});
    }
    return buttons;
}

const Command COMMANDS[] = {
    {"state", "[PATH]", state},
    {"expect", "PATH [TEST] JSON", expect},
    {"until", "PATH [TEST] JSON [SECONDS]", until},
    {"help", "", help},
};

// "sounds" reports what the driver has gathered since a whole state was last read, so a script
// that tests for a sound should not ask for the whole state first.
const StateField FIELDS[] = {
    {"buttons", buttons},
    {"texts", [](Session& session) { return toList(session.driver.texts()); }},
    {"overflowing", [](Session& session) { return toList(session.driver.overflowingTexts()); }},
    {"sounds", [](Session& session) { return toList(session.driver.sounds()); }},
    {"errors", [](Session& session) { return toList(session.driver.errors()); }},
    {"answer", [](Session& session) { return session.lastAnswer; }, StateField::Listing::unlisted},
};

} // namespace

} // namespace drive
