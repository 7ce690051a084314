/*
 * Holds one language's texts in a table that deserialize replaces whole, and answers each lookup
 * with a copy. The named getters choose between two keys by isHearts at the time of the call, so a
 * change of that flag shows in the next lookup.
 */
#include "ormelin/language/LanguageModel.h"

#include "ormelin/language/LanguageKey.h"

#include <fmt/format.h>

#include <utility>

namespace ormelin {

void LanguageModel::deserialize(LanguageTable data)
{
    table_ = std::move(data);
}

std::string LanguageModel::localize(std::string_view key) const
{
    // The table's std::less<> lets find take a string_view without building a std::string first.
    const auto entry = table_.find(key);
    return entry != table_.end() ? entry->second : fmt::format("[{}]", key);
}

std::string LanguageModel::getLives() const
{
    return textOrEmpty(isHearts ? LanguageKey::LIVES : LanguageKey::ENERGIES);
}

std::string LanguageModel::getLife() const
{
    return textOrEmpty(isHearts ? LanguageKey::LIFE : LanguageKey::ENERGY);
}

std::string LanguageModel::getRechargeLives() const
{
    return textOrEmpty(isHearts ? LanguageKey::RECHARGE_LIVES : LanguageKey::RECHARGE_ENERGIES);
}

std::string LanguageModel::getAskFriendsLives() const
{
    return textOrEmpty(isHearts ? LanguageKey::ASK_FRIENDS_LIVES : LanguageKey::ASK_FRIENDS_ENERGIES);
}

std::string LanguageModel::getNoLivesLeft() const
{
    return textOrEmpty(isHearts ? LanguageKey::NO_LIVES_LEFT : LanguageKey::NO_ENERGIES_LEFT);
}

std::string LanguageModel::getTutorial(int tutorial, int step) const
{
    // Tutorial 2, step 0 gives "tutorial_002_1_orm": the keys count steps from 1.
    return textOrEmpty(fmt::format("tutorial_{:03}_{}_orm", tutorial, step + 1));
}

std::string LanguageModel::getWarning(int id) const
{
    // 3 gives "warning_03".
    return textOrEmpty(fmt::format("warning_0{}", id));
}

std::string LanguageModel::textOrEmpty(std::string_view key) const
{
    const auto entry = table_.find(key);
    return entry != table_.end() ? entry->second : std::string();
}

} // namespace ormelin
