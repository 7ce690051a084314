#include "ormelin/mobile/persist/States.h"

#include "ormelin/data/LevelData.h"
#include "platform/storage/SecretStore.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

namespace {

constexpr int FIRST_GOLD = 1000;

Value defaultOf(std::string_view key)
{
    if (key == States::USER_DATA_COINS) {
        return FIRST_GOLD;
    }
    if (key == States::USER_DATA_MAX_LEVEL) {
        return 1;
    }
    if (key == States::MAP_CURRENT_SECTION_ID) {
        return "1";
    }
    return text::contains(key, States::LEVEL_STARS) ? Value(0) : Value();
}

struct Range {
    int64_t least;
    int64_t most;
};

// What the game itself can store under a key. Gold and items lie far above what purchases and prizes add up to.
std::optional<Range> rangeOf(std::string_view key)
{
    constexpr int64_t MOST_STARS = 3;
    constexpr int64_t MOST_UNITS = 9'999;
    if (key == States::USER_DATA_COINS) {
        return Range{0, States::MOST_GOLD};
    }
    // One past the last level: the player has won it.
    if (key == States::USER_DATA_MAX_LEVEL) {
        return Range{1, LevelData::MAX_LEVEL + 1};
    }
    if (key.starts_with(States::LEVEL_STARS)) {
        return Range{0, MOST_STARS};
    }
    if (key.starts_with(States::INVENTORY_ITEM_QUANTITY)) {
        return Range{0, MOST_UNITS};
    }
    return std::nullopt;
}

// A store edited by hand, or by a fault, may hold a number that the game never wrote. It is brought within range
// once, and the store corrected, so that the profile is never built on it.
Value withinRange(std::string_view key, const Value& stored)
{
    const auto range = rangeOf(key);
    if (!range || !stored.isNumber()) {
        return stored;
    }
    const int64_t kept = std::clamp(stored.toInt64(), range->least, range->most);
    if (stored.toReal() == static_cast<double>(kept)) {
        return stored;
    }
    log::warning("[States] the stored {} was {}, which is not {} to {}: {} is kept", key, stored.toReal(), range->least,
                 range->most, kept);
    SharedObjectPersist::getInstance().setData(key, kept);
    return kept;
}

} // namespace

Value States::getData(std::string_view key)
{
    if (key == USER_DATA_ACCESS_TOKEN) {
        const auto token = SecretStore::get(key);
        return token ? Value(*token) : Value();
    }
    const Value stored = SharedObjectPersist::getInstance().getData(key);
    return stored.isNone() ? defaultOf(key) : withinRange(key, stored);
}

void States::setData(std::string_view key, const Value& value)
{
    if (key != USER_DATA_ACCESS_TOKEN) {
        SharedObjectPersist::getInstance().setData(key, value);
    } else if (value.isNone()) {
        SecretStore::remove(key);
    } else {
        SecretStore::set(key, value.toText());
    }
}

} // namespace ormelin
