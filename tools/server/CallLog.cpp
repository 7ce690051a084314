#include "server/CallLog.h"

#include "platform/core/Json.h"
#include "server/game/World.h"

#include <algorithm>

namespace server {

using namespace platform;

namespace {

// A token is kept out of the log whichever key it comes under, and so is whatever a caller calls a token or a secret.
// A field called just "token" is the digest of a friend list.
bool isSecretKey(std::string_view key)
{
    constexpr std::string_view SECRET_WORDS[] = {"_token", "Token", "secret", "Secret", "password", "Password"};
    return std::ranges::any_of(SECRET_WORDS, [&](std::string_view word) { return key.find(word) != key.npos; });
}

Value masked(const Value& value)
{
    if (value.isText() && World::hasTokenForm(value.toText())) {
        return "***";
    }
    Value copy = value.isList() ? List() : value;
    for (const Value& item : value.list()) {
        copy.push(masked(item));
    }
    for (const auto& [key, field] : value.record()) {
        copy.set(key, isSecretKey(key) && !field.isNone() ? "***" : masked(field));
    }
    return copy;
}

} // namespace

CallLog::CallLog(const std::filesystem::path& file)
{
    if (!file.empty()) {
        file_.open(file, std::ios::app);
        if (!file_) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

void CallLog::write(std::string_view service, const Value& fields)
{
    if (file_.is_open()) {
        file_ << toJson(Record{{"service", service}, {"fields", masked(fields)}}) << std::endl;
    }
}

} // namespace server
