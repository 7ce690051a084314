#include "ormelin/data/user/UnsavedChanges.h"

#include "ormelin/mobile/persist/States.h"

#include <random>
#include <set>

namespace ormelin {

namespace {

constexpr std::string_view KEY = "ormelin_user_unsaved_changes";

// An id begins with the time and ends with a count, so that a record lists the changes in the order made.
constexpr int TIME_DIGITS = 13;
constexpr int COUNT_DIGITS = 6;

std::set<std::string, std::less<>> sentIds;
Value settled = Record();

// Apart from the game's generator, which a host may seed alike for every run.
const std::string& runId()
{
    static const std::string id = [] {
        std::random_device device;
        return fmt::format("{:08x}{:08x}", device(), device());
    }();
    return id;
}

void store(Value changes)
{
    States::setData(KEY, changes.size() > 0 ? changes : Value());
}

} // namespace

std::string UnsavedChanges::newId()
{
    static int made = 0;
    return fmt::format("{:0{}}-{}-{:0{}}", Date::now().millis(), TIME_DIGITS, runId(), ++made, COUNT_DIGITS);
}

std::string UnsavedChanges::add(std::string_view field, int difference)
{
    std::string id = newId();
    add(id, field, difference);
    return id;
}

void UnsavedChanges::add(std::string_view id, std::string_view field, int difference)
{
    Value changes = all();
    if (!changes.has(id)) {
        changes.set(id, Record{{std::string(field), difference}});
        store(std::move(changes));
    }
}

bool UnsavedChanges::has(std::string_view id)
{
    return all().has(id);
}

void UnsavedChanges::settle(std::string_view id)
{
    Value changes = all();
    if (changes.has(id)) {
        settled.set(id, changes[id]);
        changes.remove(id);
        store(std::move(changes));
    }
}

Value UnsavedChanges::settledLately()
{
    return settled;
}

void UnsavedChanges::forget(std::string_view id)
{
    settled.remove(id);
}

Value UnsavedChanges::all()
{
    const Value stored = States::getData(KEY);
    return stored.isRecord() ? stored : Value(Record());
}

void UnsavedChanges::noteSent(std::string_view id)
{
    sentIds.emplace(id);
}

void UnsavedChanges::noteAnswered(std::string_view id)
{
    if (const auto found = sentIds.find(id); found != sentIds.end()) {
        sentIds.erase(found);
    }
}

bool UnsavedChanges::isSent(std::string_view id)
{
    return sentIds.contains(id);
}

} // namespace ormelin
