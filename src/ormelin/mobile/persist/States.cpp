#include "ormelin/mobile/persist/States.h"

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

} // namespace

Value States::getData(std::string_view key)
{
    if (key == USER_DATA_ACCESS_TOKEN) {
        const auto token = SecretStore::get(key);
        return token ? Value(*token) : Value();
    }
    const Value stored = SharedObjectPersist::getInstance().getData(key);
    return stored.isNone() ? defaultOf(key) : stored;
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
