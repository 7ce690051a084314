#include "server/CallLog.h"

#include "platform/core/Json.h"

namespace server {

using namespace platform;

namespace {

Value masked(const Value& value)
{
    Value copy = value.isList() ? List() : value;
    for (const Value& item : value.list()) {
        copy.push(masked(item));
    }
    for (const auto& [key, field] : value.record()) {
        copy.set(key, key == "access_token" && !field.isNone() ? "***" : masked(field));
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
