/*
 * Turns a record into sealed text and back. write() tags what JSON cannot carry, then adds the
 * digest; read() checks the digest before it parses and takes the tags off. Both directions walk
 * the tree through mapChildren(), which calls the given conversion on each child and renames only
 * keys that begin with "$".
 */
#include "platform/storage/StoreFormat.h"

#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <cmath>

namespace platform::storeformat {

namespace {

template <class Convert, class Rename>
Value mapChildren(const Value& value, Convert convert, Rename rename)
{
    Value mapped = value.isList() ? Value(List()) : value.isRecord() ? Value(Record()) : value;
    for (const Value& item : value.list()) {
        mapped.push(convert(item));
    }
    for (const auto& [key, field] : value.record()) {
        mapped.set(key.starts_with('$') ? rename(key) : key, convert(field));
    }
    return mapped;
}

Value tagged(const Value& value)
{
    if (value.kind() == Value::Kind::date) {
        return Record{{"$date", value.toDate().millis()}};
    }
    // to_string() gives "nan", "inf" or "-inf" here, all of which strtod() reads back.
    if (value.kind() == Value::Kind::real && !std::isfinite(value.toReal())) {
        return Record{{"$real", std::to_string(value.toReal())}};
    }
    return mapChildren(value, tagged, [](const std::string& key) { return "$" + key; });
}

Value untagged(const Value& value)
{
    // A record's own key "$date" was written as "$$date", so it is not taken for a tag.
    if (value.has("$date")) {
        return Date(value["$date"].toInt64());
    }
    if (value.has("$real")) {
        return std::strtod(value["$real"].toText().c_str(), nullptr);
    }
    return mapChildren(value, untagged, [](const std::string& key) { return key.substr(1); });
}

std::string sealed(std::string_view json)
{
    return std::string(json) + "\n" + text::md5(json) + "\n";
}

} // namespace

std::string write(const Value& record)
{
    return sealed(toJson(tagged(record)));
}

std::optional<Value> read(std::string_view bytes)
{
    const std::string_view json = bytes.substr(0, bytes.find('\n'));
    // Sealing the first line again and comparing all bytes catches a cut-off file, a changed byte
    // and trailing data alike.
    if (bytes != sealed(json)) {
        return std::nullopt;
    }
    try {
        return untagged(parseJson(json));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace platform::storeformat
