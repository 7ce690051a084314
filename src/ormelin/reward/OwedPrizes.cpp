#include "ormelin/reward/OwedPrizes.h"

#include "ormelin/data/user/UnsavedChanges.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/reward/RewardsController.h"

#include <set>

namespace ormelin {

namespace {

// By id: {"amount": gold, "reason": for the gold log}.
constexpr std::string_view KEY = "ormelin_owed_prizes";

// This run's own prizes are credited by their windows.
std::set<std::string, std::less<>> owedInThisRun;

// A hand-edited store may hold anything; no prize gives more than this.
bool isSound(const Value& prize)
{
    const int64_t amount = prize["amount"].toInt();
    return amount > 0 && amount <= States::MOST_GOLD;
}

} // namespace

std::string OwedPrizes::owe(int amount, std::string_view reason, std::string_view grantId)
{
    std::string id = "prize-" + (grantId.empty() ? UnsavedChanges::newId() : std::string(grantId));
    Value owed = States::getData(KEY);
    if (!owed.isRecord()) {
        owed = Record();
    }
    owed.set(id, Record{{"amount", amount}, {"reason", reason}});
    States::setData(KEY, owed);
    owedInThisRun.insert(id);
    return id;
}

void OwedPrizes::credit(std::string_view id)
{
    Value owed = States::getData(KEY);
    if (!owed.isRecord() || !owed.has(id)) {
        return;
    }
    const Value prize = owed[id];
    owed.remove(id);
    if (isSound(prize)) {
        RewardsController::creditOnce(id, prize["amount"].toInt(), prize["reason"].toText());
    }
    States::setData(KEY, owed.size() > 0 ? owed : Value());
}

void OwedPrizes::creditEarlier()
{
    const Value owed = States::getData(KEY);
    if (!owed.isRecord()) {
        return;
    }
    for (const auto& [id, prize] : owed.record()) {
        if (!owedInThisRun.contains(id)) {
            credit(id);
        }
    }
}

} // namespace ormelin
