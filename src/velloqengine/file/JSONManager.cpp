#include "velloqengine/file/JSONManager.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"

namespace velloqengine {

void JSONManager::load(std::string_view path, std::string_view key, const Callback<>& callback,
                       const Callback<const std::string&, const Value&>& dataCallback)
{
    if (cache_[key].isNone()) {
        auto bytes = readFile(Paths::share() / path);
        if (!bytes) {
            bytes = readFile(Paths::data() / path);
        }
        if (bytes) {
            cache_.set(key, parseJson(*bytes));
        }
    }
    callback();
    dataCallback(std::string(key), cache_[key]);
}

} // namespace velloqengine
