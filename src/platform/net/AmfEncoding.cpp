/*
 * Turns values into the bytes of AMF. encodeCall() and encodeReply() build a body in which an AMF
 * 0 marker stands before each AMF 3 value, and envelope() puts the version, the counts, the names
 * and the body's length in front. Writer appends to a string that its creator owns, and write()
 * goes down through lists and records by calling itself. Its table of earlier texts lasts as long
 * as the Writer, so the bytes depend on what it wrote before.
 */
#include "platform/core/Errors.h"
#include "platform/net/Amf.h"
#include "platform/net/AmfMarkers.h"

#include <bit>

namespace platform::amf {

namespace {

// Written in place, with no class name, no fixed fields and any further ones.
constexpr uint32_t DYNAMIC_TRAITS = 0x0B;

// The highest byte goes first: with a size of 2, the number 300 gives 0x01 0x2C. Bits above the
// given size are left out.
void writeBigEndian(std::string& out, uint64_t number, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        out += static_cast<char>(number >> shift);
    }
}

void writeShortText(std::string& out, std::string_view text)
{
    // The length takes two bytes, so a name of 65535 bytes is the longest that fits.
    if (text.size() > UINT16_MAX) {
        throw FormatError("a name is too long for AMF");
    }
    writeBigEndian(out, text.size(), 2);
    out += text;
}

// Writes AMF 3. A text that was written before becomes a reference.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void write(const Value& value)
    {
        switch (value.kind()) {
        case Value::Kind::none:
            return mark(Marker::null);
        case Value::Kind::boolean:
            return mark(value.toBool() ? Marker::yes : Marker::no);
        case Value::Kind::integer:
            // An integer has 29 bits including its sign; a number outside that range falls through
            // and is written as a real. The mask keeps the low 29 bits of the two's complement, so
            // -1 becomes 0x1FFFFFFF.
            if (const int64_t number = value.toInt64(); number >= -INTEGER_LIMIT && number < INTEGER_LIMIT) {
                mark(Marker::integer);
                return writeU29(static_cast<uint32_t>(number) & (2 * INTEGER_LIMIT - 1));
            }
            [[fallthrough]];
        case Value::Kind::real:
            mark(Marker::real);
            return writeReal(value.toReal());
        case Value::Kind::text:
            mark(Marker::text);
            return writeText(value.toText());
        case Value::Kind::date:
            mark(Marker::date);
            writeLength(0);
            return writeReal(static_cast<double>(value.toDate().millis()));
        case Value::Kind::list:
            return writeList(value.list());
        case Value::Kind::record:
            return writeRecord(value.record());
        }
    }

private:
    void mark(Marker marker) { out_ += static_cast<char>(marker); }
    void writeReal(double real) { writeBigEndian(out_, std::bit_cast<uint64_t>(real), 8); }

    // Seven bits a byte while the top bit says that more follow; a fourth byte carries eight.
    void writeU29(uint32_t number)
    {
        // 300 is below 2^21, so the last byte takes 7 bits and head is 2: the bytes are 0x82 0x2C.
        // From 2^21 on, three groups of 7 bits and a last byte of 8 hold all 29 bits.
        const int lastBits = number < (1 << 21) ? 7 : 8;
        const uint32_t head = number >> lastBits;
        for (int shift = 14; shift >= 0; shift -= 7) {
            // Leading zero groups are left out, but a zero group after a higher one stays, as the
            // unmasked shift still sees the higher bits: 16384 gives 0x81 0x80 0x00.
            if (lastBits == 8 || head >> shift != 0) {
                out_ += static_cast<char>(0x80 | (head >> shift & 0x7F));
            }
        }
        out_ += static_cast<char>(number & ((1 << lastBits) - 1));
    }

    void writeLength(size_t length)
    {
        // The low bit tells a length (1) from a reference (0), which leaves 28 of the 29 bits for
        // the length.
        if (length >= INTEGER_LIMIT) {
            throw FormatError("a value is too long for AMF");
        }
        writeU29(static_cast<uint32_t>(length) << 1 | 1);
    }

    void writeText(const std::string& text)
    {
        // The table's size before the insertion becomes the text's index, counted from 0 in order
        // of first writing; the second text, met again, is written as 1 << 1. A reader counts the
        // same way, so the empty text must stay out of the table.
        if (!text.empty()) {
            if (const auto [known, isNew] = texts_.emplace(text, texts_.size()); !isNew) {
                return writeU29(known->second << 1);
            }
        }
        writeLength(text.size());
        out_ += text;
    }

    void writeList(const List& items)
    {
        mark(Marker::array);
        writeLength(items.size());
        writeText("");
        for (const Value& item : items) {
            write(item);
        }
    }

    void writeRecord(const Record& fields)
    {
        mark(Marker::object);
        writeU29(DYNAMIC_TRAITS);
        writeText("");
        for (const auto& [key, field] : fields) {
            // The empty key ends an object, so it cannot name a field.
            if (!key.empty()) {
                writeText(key);
                write(field);
            }
        }
        writeText("");
    }

    std::string& out_;
    std::map<std::string, uint32_t> texts_;
};

std::string envelope(std::string_view target, std::string_view responder, std::string_view body)
{
    std::string out;
    writeBigEndian(out, ENVELOPE_VERSION, 2);
    writeBigEndian(out, 0, 2); // headers
    writeBigEndian(out, 1, 2); // messages
    writeShortText(out, target);
    writeShortText(out, responder);
    writeBigEndian(out, body.size(), 4);
    return out += body;
}

} // namespace

std::string encode(const Value& value)
{
    std::string out;
    Writer(out).write(value);
    return out;
}

std::string encodeCall(const Call& call)
{
    std::string body(1, static_cast<char>(Amf0Marker::array));
    writeBigEndian(body, call.arguments.size(), 4);
    // One Writer serves all arguments, so a later argument can refer to a text in an earlier one.
    // It appends to body directly, which lets the AMF 0 markers go in between.
    Writer writer(body);
    for (const Value& argument : call.arguments) {
        body += static_cast<char>(Amf0Marker::amf3);
        writer.write(argument);
    }
    return envelope(call.method, call.responder, body);
}

std::string encodeReply(const Reply& reply)
{
    // The reply is addressed to the responder that the call named: "/1" becomes "/1/onResult", or
    // "/1/onStatus" for a fault.
    return envelope(reply.responder + std::string(reply.isFault ? FAULT_SUFFIX : RESULT_SUFFIX), "null",
                    static_cast<char>(Amf0Marker::amf3) + encode(reply.value));
}

} // namespace platform::amf
