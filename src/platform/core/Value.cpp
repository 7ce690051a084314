/*
 * Holds one piece of untyped data in a variant and converts it at the moment of reading, so the
 * stored kind stays as it was given. The numeric readers build on toReal(), and the lookups on
 * list() and record(), which answer a wrong kind with a shared empty container. Only assignment,
 * set(), push() and remove() change what is stored.
 */
#include "platform/core/Value.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <ostream>

namespace platform {

namespace {

const Value& none()
{
    // Static, because operator[] returns a reference that must outlive the call.
    static const Value value;
    return value;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(double real) : data_(real) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Date date) : data_(date) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Record record) : data_(std::move(record)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(Kind kind, int64_t number) : data_(number)
{
    // The initializer has stored an int64_t; assigning a bool switches the variant to its boolean
    // alternative.
    if (kind == Kind::boolean) {
        data_ = number != 0;
    }
}

Value& Value::operator=(Value other) noexcept
{
    // The parameter is a finished copy by now, so assigning a value one of its own fields works
    // although the old record goes away here.
    data_ = std::move(other.data_);
    return *this;
}

Value::Kind Value::kind() const
{
    // Kind must list its members in the order of the variant's alternatives: text is number 4 in
    // both.
    return static_cast<Kind>(data_.index());
}

bool Value::toBool() const
{
    switch (kind()) {
    case Kind::text:
        return !std::get<std::string>(data_).empty();
    case Kind::date:
    case Kind::list:
    case Kind::record:
        return true;
    default:
        // Not-a-number differs from 0, so it needs its own test. None arrives here too, as 0.
        return toReal() != 0 && !std::isnan(toReal());
    }
}

int Value::toInt() const
{
    return platform::toInt(toReal());
}

int64_t Value::toInt64() const
{
    // Integers skip the way through double, which would round 9007199254740993 to
    // 9007199254740992.
    return kind() == Kind::integer ? std::get<int64_t>(data_) : platform::toInt64(toReal());
}

double Value::toReal() const
{
    switch (kind()) {
    case Kind::boolean:
        return std::get<bool>(data_) ? 1 : 0;
    case Kind::integer:
        return static_cast<double>(std::get<int64_t>(data_));
    case Kind::real:
        return std::get<double>(data_);
    case Kind::text:
        return parseNumber(std::get<std::string>(data_)).value_or(0);
    case Kind::date:
        return static_cast<double>(std::get<Date>(data_).millis());
    default:
        return 0;
    }
}

std::string Value::toText() const
{
    switch (kind()) {
    case Kind::none:
        return "";
    case Kind::real:
        return numberToText(toReal());
    case Kind::text:
        return std::get<std::string>(data_);
    case Kind::date:
        return toDate().toText();
    default:
        return toJson(*this);
    }
}

Date Value::toDate() const
{
    return Date(toInt64());
}

const List& Value::list() const
{
    static const List empty;
    return isList() ? std::get<List>(data_) : empty;
}

const Record& Value::record() const
{
    static const Record empty;
    return isRecord() ? std::get<Record>(data_) : empty;
}

size_t Value::size() const
{
    // Other kinds fall through to the empty record, so a text has size 0 whatever its length.
    return isList() ? list().size() : record().size();
}

bool Value::has(std::string_view key) const
{
    return record().contains(key);
}

const Value& Value::operator[](std::string_view key) const
{
    const auto field = record().find(key);
    return field == record().end() ? none() : field->second;
}

const Value& Value::operator[](size_t index) const
{
    return index < list().size() ? list()[index] : none();
}

void Value::set(std::string_view key, Value value)
{
    if (!isRecord()) {
        data_ = Record();
    }
    std::get<Record>(data_).insert_or_assign(std::string(key), std::move(value));
}

void Value::push(Value item)
{
    if (!isList()) {
        data_ = List();
    }
    std::get<List>(data_).push_back(std::move(item));
}

void Value::remove(std::string_view key)
{
    if (isRecord()) {
        std::get<Record>(data_).erase(std::string(key));
    }
}

bool Value::operator==(const Value& other) const
{
    // Only an integer and a real are compared across kinds, so 2 equals 2.0 but neither true nor
    // "2" equals a number. Two integers are compared exactly, without rounding.
    return kind() != other.kind() && isNumber() && other.isNumber() ? toReal() == other.toReal() : data_ == other.data_;
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    return stream << toJson(value);
}

} // namespace platform
