/*
 * Turns AMF bytes into values in one pass from front to back, and throws FormatError at the first
 * thing that does not fit. An envelope is read as AMF 0, which hands over to AMF 3 wherever a
 * marker says so, while decode() starts in AMF 3 at once. Every value passes through admit(),
 * which bounds depth and counts memory, and nested values recurse one level deeper. Objects and
 * AMF 3 texts enter tables in the order they begin, and later references name them by position, so
 * no read may be left out or moved.
 */
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/net/Amf.h"
#include "platform/net/AmfMarkers.h"

#include <bit>
#include <deque>

namespace platform::amf {

namespace {

constexpr int MAX_DEPTH = 64;

// References let a few bytes stand for a vast value, so what they unfold to is counted against this.
constexpr size_t MAX_MEMORY = 64 << 20;

// A call comes to a server from anybody, so it may unfold to less. A game's whole progress, its largest call, counts
// for between 1 and 2 MiB.
constexpr size_t MAX_CALL_MEMORY = 4 << 20;

// It does not return, so a function may end in a call to it without giving a value.
[[noreturn]] void fail(const char* reason)
{
    throw FormatError(std::string("not valid AMF: ") + reason);
}

// Keeps views into the bytes it is given, in bytes_ and texts_, so those bytes must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, size_t maxMemory) : bytes_(bytes), maxMemory_(maxMemory) {}

    // Holds for sizes up to 8; beyond that the highest bytes would be shifted out. The bytes 0x01
    // 0x02 give 1 << 8 | 2, which is 258.
    uint64_t readBigEndian(size_t size)
    {
        uint64_t number = 0;
        for (const char byte : take(size)) {
            number = number << 8 | static_cast<uint8_t>(byte);
        }
        return number;
    }

    std::string readAmf0Text(size_t lengthSize = 2) { return std::string(take(readBigEndian(lengthSize))); }

    // The value of a header or a message; each has reference tables of its own.
    Value readBody()
    {
        take(4); // its length, which senders may leave unknown
        texts_.clear();
        traits_.clear();
        objects_.clear();
        amf0Objects_.clear();
        // The tables start anew but memory_ does not, so the headers and the message of an
        // envelope share one limit.
        return readAmf0(0);
    }

    Value readAmf3(int depth)
    {
        admit(depth);
        switch (const auto marker = static_cast<Marker>(readBigEndian(1))) {
        case Marker::undefined:
        case Marker::null:
            return {};
        case Marker::no:
            return false;
        case Marker::yes:
            return true;
        case Marker::integer:
            // Flipping the sign bit and then subtracting it extends the sign from 29 bits to 32:
            // with 2^28 as that bit, 0x1FFFFFFF turns into 0x0FFFFFFF and then into -1.
            return (static_cast<int32_t>(readU29()) ^ INTEGER_LIMIT) - INTEGER_LIMIT;
        case Marker::real:
            return readReal();
        case Marker::text:
            return readText();
        default:
            const uint32_t header = readU29();
            // The lowest bit tells a reference from an object in place: a header of 4 points to
            // entry 2, while 5 brings an object whose remaining header is 2.
            if ((header & 1) == 0) {
                return recall(objects_, header >> 1, depth);
            }
            return remember(objects_, [&] { return readObject(marker, header >> 1, depth); });
        }
    }

private:
    struct Traits {
        bool isDynamic = false;
        std::vector<std::string> fields;
    };

    // An entry is empty while its object is being read.
    using Objects = std::deque<std::optional<Value>>;

    std::string_view take(size_t size)
    {
        if (size > bytes_.size()) {
            fail("it ends too early");
        }
        // The exchange moves bytes_ past the part taken and yields the old view, which is then cut
        // down to that part.
        return std::exchange(bytes_, bytes_.substr(size)).substr(0, size);
    }

    double readReal() { return std::bit_cast<double>(readBigEndian(8)); }

    // Up to three bytes give 7 bits each, their top bit saying that another follows; a fourth
    // gives all its 8, which makes 29. The bytes 0x81 0x00 give 1 << 7 | 0, which is 128.
    uint32_t readU29()
    {
        uint64_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const uint64_t byte = readBigEndian(1);
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return static_cast<uint32_t>(number);
            }
        }
        return static_cast<uint32_t>(number << 8 | readBigEndian(1));
    }

    void charge(size_t memory)
    {
        memory_ += memory;
        if (memory_ > maxMemory_) {
            fail("it is too large");
        }
    }

    void admit(int depth)
    {
        if (depth > MAX_DEPTH) {
            fail("it is nested too deeply");
        }
        // A null takes one byte of input but a whole Value in memory, so the count goes by the
        // latter.
        charge(sizeof(Value));
    }

    // Counts a value with all it holds as if read afresh, before it is copied. The depth is that
    // of the place the copy goes to, so references cannot build a nesting deeper than MAX_DEPTH.
    void admitCopy(const Value& value, int depth)
    {
        admit(depth);
        charge(value.isText() ? value.toText().size() : 0);
        for (const Value& item : value.list()) {
            admitCopy(item, depth + 1);
        }
        for (const auto& [key, field] : value.record()) {
            // The key's own string and its letters.
            charge(sizeof(std::string) + key.size());
            admitCopy(field, depth + 1);
        }
    }

    template <class Table>
    static const typename Table::value_type& lookUp(const Table& table, size_t index)
    {
        if (index >= table.size()) {
            fail("a reference leads nowhere");
        }
        return table[index];
    }

    template <class Read>
    Value remember(Objects& table, Read read)
    {
        // The entry is made before the object is read, so an outer object gets a lower index than
        // those inside it, and a reference back to it from within finds the entry empty.
        std::optional<Value>& entry = table.emplace_back();
        Value value = read();
        // Pays for the copy in the table, which stands by itself and so starts at depth 0.
        admitCopy(value, 0);
        entry = value;
        return value;
    }

    Value recall(const Objects& table, size_t index, int depth)
    {
        const std::optional<Value>& entry = lookUp(table, index);
        if (!entry) {
            fail("an object contains itself");
        }
        admitCopy(*entry, depth);
        return *entry;
    }

    std::string readText()
    {
        const uint32_t header = readU29();
        const bool isInPlace = (header & 1) != 0;
        const std::string_view text = isInPlace ? take(header >> 1) : lookUp(texts_, header >> 1);
        // An empty text takes no place in the table; entering it would shift the index of every
        // later one.
        if (isInPlace && !text.empty()) {
            texts_.push_back(text);
        }
        charge(sizeof(std::string) + text.size());
        return std::string(text);
    }

    Value readObject(Marker marker, uint32_t header, int depth)
    {
        switch (marker) {
        case Marker::date:
            return Date(toInt64(readReal()));
        case Marker::array:
            return readArray(header, depth);
        case Marker::object:
            return readRecord(readTraits(header), depth);
        case Marker::xmlDocument:
        case Marker::xml:
        case Marker::bytes:
            return take(header);
        default:
            fail("an unknown kind of value");
        }
    }

    void readNamedFields(Value& record, int depth)
    {
        // An empty key ends the list, and has no value after it.
        for (std::string key = readText(); !key.empty(); key = readText()) {
            record.set(key, readAmf3(depth + 1));
        }
    }

    // An array with named items becomes a record.
    Value readArray(uint32_t length, int depth)
    {
        Value array = List();
        readNamedFields(array, depth);
        // Nothing is reserved for the claimed length: a false one runs out of input or memory
        // count instead.
        for (uint32_t index = 0; index < length; ++index) {
            if (array.isList()) {
                array.push(readAmf3(depth + 1));
            } else {
                // With a named item "a" and a length of 2, the record gets the keys a, 0 and 1.
                array.set(std::to_string(index), readAmf3(depth + 1));
            }
        }
        return array;
    }

    // From its lowest bit up the header says: written in place, in a format of its own, dynamic, number of fields.
    const Traits& readTraits(uint32_t header)
    {
        if ((header & 1) == 0) {
            return lookUp(traits_, header >> 1);
        }
        if ((header & 2) != 0) {
            fail("an object in a format of its own");
        }
        // The lowest bit that marks an object in place is already gone: 0x23 on the wire arrives
        // as 0x11, meaning traits in place, not dynamic, two fields.
        Traits& traits = traits_.emplace_back(Traits{(header & 4) != 0});
        readText(); // the class name
        for (uint32_t count = header >> 3; count > 0; --count) {
            traits.fields.push_back(readText());
        }
        return traits;
    }

    Value readRecord(const Traits& traits, int depth)
    {
        Value record = Record();
        for (const std::string& key : traits.fields) {
            // Traits used again by reference cost few bytes, yet each record holds its own keys,
            // so their letters count every time.
            charge(key.size());
            record.set(key, readAmf3(depth + 1));
        }
        if (traits.isDynamic) {
            readNamedFields(record, depth);
        }
        return record;
    }

    Value readAmf0(int depth)
    {
        admit(depth);
        switch (static_cast<Amf0Marker>(readBigEndian(1))) {
        case Amf0Marker::real:
            return readReal();
        case Amf0Marker::boolean:
            return readBigEndian(1) != 0;
        case Amf0Marker::text:
            return readAmf0Text();
        case Amf0Marker::longText:
            return readAmf0Text(4);
        case Amf0Marker::null:
        case Amf0Marker::undefined:
            return {};
        case Amf0Marker::date: {
            const Date date(toInt64(readReal()));
            take(2); // the time zone
            return date;
        }
        case Amf0Marker::reference:
            return recall(amf0Objects_, readBigEndian(2), depth);
        case Amf0Marker::array:
            return remember(amf0Objects_, [&] { return readAmf0List(depth); });
        case Amf0Marker::typedObject:
            readAmf0Text(); // the class name
            return remember(amf0Objects_, [&] { return readAmf0Record(depth); });
        case Amf0Marker::keyedArray:
            take(4); // a count that nothing relies on
            [[fallthrough]];
        case Amf0Marker::object:
            return remember(amf0Objects_, [&] { return readAmf0Record(depth); });
        case Amf0Marker::amf3:
            // The depth carries on across the change of format, so mixing the two gains no extra
            // nesting.
            return readAmf3(depth);
        default:
            fail("an unknown kind of value");
        }
    }

    Value readAmf0List(int depth)
    {
        List items;
        for (uint64_t count = readBigEndian(4); count > 0; --count) {
            items.push_back(readAmf0(depth + 1));
        }
        return items;
    }

    Value readAmf0Record(int depth)
    {
        Value record = Record();
        for (std::string key = readAmf0Text(); !key.empty(); key = readAmf0Text()) {
            record.set(key, readAmf0(depth + 1));
        }
        // The empty key alone does not close an object; the end marker must follow it.
        if (static_cast<Amf0Marker>(readBigEndian(1)) != Amf0Marker::objectEnd) {
            fail("an object has no end");
        }
        return record;
    }

    std::string_view bytes_;
    size_t maxMemory_;
    size_t memory_ = 0;
    std::vector<std::string_view> texts_;

    // Deques, so that an entry stays where it is while nested ones are added.
    std::deque<Traits> traits_;
    Objects objects_;
    // Apart from objects_, as references in the two formats count their entries separately.
    Objects amf0Objects_;
};

struct Message {
    std::string target;
    std::string responder;
    Value body;
};

Message readFirstMessage(std::string_view bytes, size_t maxMemory)
{
    Reader reader(bytes, maxMemory);
    if (reader.readBigEndian(2) > ENVELOPE_VERSION) {
        fail("an unknown version");
    }
    for (uint64_t headers = reader.readBigEndian(2); headers > 0; --headers) {
        reader.readAmf0Text();
        reader.readBigEndian(1); // whether it must be understood
        // The value is dropped, but reading it through is what finds where the next header or the
        // message starts.
        reader.readBody();
    }
    if (reader.readBigEndian(2) == 0) {
        fail("it holds no message");
    }
    // Braces evaluate their items from left to right, which is the order on the wire; the
    // arguments of an ordinary call would have no such order.
    return {reader.readAmf0Text(), reader.readAmf0Text(), reader.readBody()};
}

} // namespace

Value decode(std::string_view bytes)
{
    return Reader(bytes, MAX_MEMORY).readAmf3(0);
}

Call decodeCall(std::string_view bytes)
{
    const Message message = readFirstMessage(bytes, MAX_CALL_MEMORY);
    // An AMF 3 array with named items has become a record by now, and is refused here too.
    if (!message.body.isList()) {
        fail("the arguments are no list");
    }
    return {message.target, message.body.list(), message.responder};
}

Reply decodeReply(std::string_view bytes)
{
    Message message = readFirstMessage(bytes, MAX_MEMORY);
    const bool isFault = message.target.ends_with(FAULT_SUFFIX);
    if (!isFault && !message.target.ends_with(RESULT_SUFFIX)) {
        fail("it is neither a result nor a fault");
    }
    // A reply is addressed to the caller's responder plus a suffix, so "/1/onResult" gives back
    // "/1"; the message's own responder is not used.
    return {std::move(message.body), isFault, message.target.substr(0, message.target.rfind('/'))};
}

} // namespace platform::amf
