#include "server/CallLog.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace server {

using namespace platform;

namespace {

// Whatever a caller calls a token, or the like, is kept out of the log, under whichever key it comes.
bool isSecret(std::string_view key)
{
    constexpr std::string_view SECRET_WORDS[] = {"token", "secret", "password", "cookie", "session", "auth"};
    const std::string lower = text::toLower(key);
    return std::ranges::any_of(SECRET_WORDS,
                               [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

Value masked(const Value& value)
{
    Value copy = value.isList() ? List() : value;
    for (const Value& item : value.list()) {
        copy.push(masked(item));
    }
    for (const auto& [key, field] : value.record()) {
        copy.set(key, isSecret(key) && !field.isNone() ? "***" : masked(field));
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
