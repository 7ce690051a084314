#include "ormelin/data/user/UnsavedChanges.h"

#include "ormelin/data/user/HeartUtil.h"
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

// A change that the game makes: one field, and a difference of gold or lives that a store can hold. A store edited by
// hand, or left by a fault, may hold others, which no profile or account is given.
bool isSound(const Value& change)
{
    if (!change.isRecord() || change.size() != 1) {
        return false;
    }
    const auto& [field, difference] = *change.record().begin();
    const int64_t most = field == UnsavedChanges::COINS    ? States::MOST_GOLD
                         : field == UnsavedChanges::HEARTS ? HeartUtil::MAX_HEARTS
                                                           : 0;
    return difference.isNumber() && std::abs(difference.toReal()) <= static_cast<double>(most);
}

void store(Value changes)
{
    States::setData(KEY, changes.size() > 0 ? std::move(changes) : Value());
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
    if (!stored.isRecord()) {
        return Record();
    }
    Value changes = stored;
    for (const auto& [id, change] : stored.record()) {
        if (!isSound(change)) {
            log::warning("[UnsavedChanges] the stored change {} is no change of gold or lives that the game makes, and "
                         "is left out",
                         id);
            changes.remove(id);
        }
    }
    if (changes.size() != stored.size()) {
        store(changes);
    }
    return changes;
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
