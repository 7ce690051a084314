#pragma once

#include "platform/core/Date.h"

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Value;
using List = std::vector<Value>;
using Record = std::map<std::string, Value, std::less<>>;

// Untyped data as the store, JSON and AMF carry them: `Value fields = Record{{"id", 12}, {"tags", List{"a"}}};`
// Reading never fails: what is absent or of another kind reads as none, 0, "" or empty.
class Value {
public:
    enum class Kind { none, boolean, integer, real, text, date, list, record };

    Value();
    Value(std::nullptr_t);
    Value(double real);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Date date);
    Value(List list);
    Value(Record record);

    template <std::integral T>
    Value(T number) : Value(std::is_same_v<T, bool> ? Kind::boolean : Kind::integer, static_cast<int64_t>(number))
    {
    }

    // Out of line, because the variant is costly to compile.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind kind() const;
    bool isNone() const { return kind() == Kind::none; }
    bool isNumber() const { return kind() == Kind::integer || kind() == Kind::real; }
    bool isText() const { return kind() == Kind::text; }
    bool isList() const { return kind() == Kind::list; }
    bool isRecord() const { return kind() == Kind::record; }

    // None, false, 0, not-a-number and "" are false; all else is true, "0" and "false" included.
    bool toBool() const;

    // Numbers may arrive as text; unreadable text is 0. Reals are cut toward zero.
    int toInt() const;
    int64_t toInt64() const;
    double toReal() const;

    // None is "", a boolean "true" or "false", a list or record its JSON.
    std::string toText() const;

    // A date, or milliseconds since 1970.
    Date toDate() const;

    const List& list() const;
    const Record& record() const;

    // The number of items or fields.
    size_t size() const;

    // True also for a field that is present as none.
    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;

    // These turn a value of another kind into an empty record or list first.
    void set(std::string_view key, Value value);
    void push(Value item);
    void remove(std::string_view key);

    // An integer equals the real of the same size.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, int64_t number);

    std::variant<std::monostate, bool, int64_t, double, std::string, Date, List, Record> data_;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace platform
