/*
 * Turns JSON text into a Value and back. Reading is driven by the parser, which calls ValueBuilder
 * for each token; containers under construction wait on a stack and are attached to their parent
 * as they close. Writing recurses through the Value and appends to a single string. Failures in
 * reading leave as FormatError.
 */
#include "platform/core/Json.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {

namespace {

// Counts the containers open at the same time: 64 are accepted, the next one throws.
constexpr size_t MAX_DEPTH = 64;

// Builds a Value straight from the parser's events, without a second tree in between.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(int64_t value) override { return add(value); }
    // A number above the signed 64-bit range becomes a real, which may cost it its last digits.
    bool number_unsigned(uint64_t value) override { return value > INT64_MAX ? add(double(value)) : add(value); }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Record()); }
    bool end_object() override { return close(); }
    bool start_array(size_t) override { return open(List()); }
    bool end_array() override { return close(); }

    // The parser gives a field's name before its value, so the name waits in the open record until
    // add() takes it.
    bool key(std::string& name) override
    {
        open_.back().key = std::move(name);
        return true;
    }

    // Throwing here means that sax_parse() does not return false for bad text, which is why
    // parseJson() need not look at its result.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw FormatError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    struct OpenValue {
        Value value;
        std::string key;
    };

    // Puts a finished value where it belongs: at the end of the innermost open list, under the
    // waiting key of the innermost open record, or in result when nothing is open. In [1,{"a":2}]
    // the 2 goes into the record, and the record into the list once it closes.
    bool add(Value value)
    {
        if (open_.empty()) {
            result = std::move(value);
        } else if (OpenValue& parent = open_.back(); parent.value.isList()) {
            parent.value.push(std::move(value));
        } else {
            parent.value.set(parent.key, std::move(value));
        }
        return true;
    }

    bool open(Value value)
    {
        if (open_.size() == MAX_DEPTH) {
            throw FormatError("JSON nested too deeply");
        }
        open_.push_back({std::move(value), ""});
        return true;
    }

    bool close()
    {
        // Moved out and popped first, so that add() sees the parent on top of the stack, or an
        // empty stack for the outermost value.
        Value value = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(value));
    }

    std::vector<OpenValue> open_;
};

void writeText(std::string& out, std::string_view text)
{
    out += '"';
    for (size_t start = 0; start <= text.size();) {
        // Validation would replace a zero byte, which JSON can carry.
        const size_t end = std::min(text.find('\0', start), text.size());
        for (const char c : text::validUtf8(text.substr(start, end - start))) {
            if (c == '"' || c == '\\') {
                out += {'\\', c};
            } else if (c == '\n') {
                out += "\\n";
            } else if (static_cast<unsigned char>(c) < ' ') {
                out += fmt::format("\\u{:04x}", int(c));
            } else {
                out += c;
            }
        }
        out += end < text.size() ? "\\u0000" : "";
        start = end + 1;
    }
    out += '"';
}

void writeReal(std::string& out, double real)
{
    const std::string digits = numberToText(real);
    // Without the added ".0", a real 3 would be read back as an integer. Digits with an exponent
    // already read as a real.
    out += !std::isfinite(real) ? "null" : digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

void write(std::string& out, const Value& value)
{
    const char* separator = "";
    switch (value.kind()) {
    case Value::Kind::none:
        out += "null";
        break;
    case Value::Kind::boolean:
        out += value.toBool() ? "true" : "false";
        break;
    case Value::Kind::integer:
    case Value::Kind::date:
        out += std::to_string(value.toInt64());
        break;
    case Value::Kind::real:
        writeReal(out, value.toReal());
        break;
    case Value::Kind::text:
        writeText(out, value.toText());
        break;
    case Value::Kind::list:
        out += '[';
        for (const Value& item : value.list()) {
            // The first item gets the empty separator and leaves a comma for those after it.
            out += std::exchange(separator, ",");
            write(out, item);
        }
        out += ']';
        break;
    case Value::Kind::record:
        out += '{';
        for (const auto& [key, field] : value.record()) {
            out += std::exchange(separator, ",");
            writeText(out, key);
            out += ':';
            write(out, field);
        }
        out += '}';
        break;
    }
}

} // namespace

Value parseJson(std::string_view text)
{
    ValueBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string toJson(const Value& value)
{
    std::string out;
    write(out, value);
    return out;
}

} // namespace platform
