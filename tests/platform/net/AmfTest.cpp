/*
 * Checks the AMF reader and writer against byte strings written out by hand, against each other
 * and against tshark. Single values are compared in both directions; whole calls and replies go
 * through encode and decode. The remaining tests feed the readers input that is malformed, endless
 * or randomly changed, where FormatError is the only failure they may show.
 */
#include "platform/net/Amf.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "support/DataFolder.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

using namespace platform;

namespace {

// Turns hex numbers parted by spaces into bytes: "04 7F" gives two. It reads into an int because a
// char would take a single character, and the loop ends when nothing more can be read.
std::string bytes(const std::string& hex)
{
    std::istringstream digits(hex);
    std::string out;
    for (int byte = 0; digits >> std::hex >> byte;) {
        out += static_cast<char>(byte);
    }
    return out;
}

const Value SAMPLE = Record{{"data", Record{{"level", 12}, {"words", List{"cat", "cat", true, nullptr}}}}, {"t", 1.5}};

TEST(Amf, ValuesHaveTheirPublishedForm)
{
    // The integers sit on both sides of each change of length. Seven bits go in a byte, so 0x80
    // becomes 81 00; a fourth byte carries eight, which makes 29 bits with the sign. 0x10000000 no
    // longer fits and is written as a double. In the list, the second "a" is 06 00, a reference to
    // string 0, while the empty string is written out again because it never enters the table.
    const std::pair<Value, const char*> cases[] = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {0x7F, "04 7F"},
        {0x80, "04 81 00"},
        {0x3FFF, "04 FF 7F"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 FF FF 7F"},
        {0x200000, "04 80 C0 80 00"},
        {0xFFFFFFF, "04 BF FF FF FF"},
        {0x10000000, "05 41 B0 00 00 00 00 00 00"},
        {-1, "04 FF FF FF FF"},
        {-0x10000000, "04 C0 80 80 00"},
        {-0x10000001, "05 C1 B0 00 00 01 00 00 00"},
        {1.5, "05 3F F8 00 00 00 00 00 00"},
        {"é", "06 05 C3 A9"},
        {Date(1000), "08 01 40 8F 40 00 00 00 00 00"},
        {List{"", "a", "", "a"}, "09 09 01 06 01 06 03 61 06 01 06 00"},
        {Record{{"a", "a"}}, "0A 0B 01 03 61 06 00 01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(amf::encode(value), bytes(hex)) << value;
        EXPECT_EQ(amf::decode(bytes(hex)), value) << hex;
    }
}

TEST(Amf, ReadsTheFormsThatOnlyOtherEncodersWrite)
{
    // An object of class "P" with the fixed field "x", another by trait reference, the first by object reference.
    EXPECT_EQ(amf::decode(bytes("09 07 01  0A 13 03 50 03 78 04 01  0A 01 04 02  0A 02")),
              parseJson(R"([{"x":1}, {"x":2}, {"x":1}])"));
    // 03 6B 03 is the key "k" with true, 01 ends the named part, and 00 is the one dense element.
    // With named keys present the array becomes a record, and the element gets its index as key.
    EXPECT_EQ(amf::decode(bytes("09 03 03 6B 03 01 00")), parseJson(R"({"k":true, "0":null})"));

    // A fault in AMF 0, behind a header.
    const amf::Reply fault =
        amf::decodeReply(bytes("00 00  00 01 00 01 68 00 FF FF FF FF 05  00 01 00 0B") + "/1/onStatus" +
                         bytes("00 00 FF FF FF FF  03 00 01 63 02 00 01 58 00 00 09"));
    // The target's ending "onStatus" marks the fault. The lengths given as FF FF FF FF mean
    // unknown, so the reader has to find the end of each value by parsing it.
    EXPECT_TRUE(fault.isFault);
    EXPECT_EQ(fault.value, parseJson(R"({"c":"X"})"));
}

TEST(Amf, EnvelopesGoBothWays)
{
    const amf::Call call = amf::decodeCall(amf::encodeCall({"object/save", {SAMPLE, "cat"}, "/7"}));
    EXPECT_EQ(call.method, "object/save");
    EXPECT_EQ(call.arguments, (List{SAMPLE, "cat"}));

    // The reply goes back under the responder that came with the call, which pairs the two.
    const amf::Reply reply = amf::decodeReply(amf::encodeReply({SAMPLE, false, call.responder}));
    EXPECT_FALSE(reply.isFault);
    EXPECT_EQ(reply.responder, "/7");
    EXPECT_EQ(reply.value, SAMPLE);
}

TEST(Amf, RefusesWhatWouldNeverEnd)
{
    std::string deep;
    for (int level = 0; level < 100'000; ++level) {
        // Three bytes open a list with one element, the next list. At 100,000 levels a reader that
        // recursed without a limit would exhaust its stack.
        deep += "\x09\x03\x01";
    }
    // Forty lists, each holding the one before it twice.
    std::string doubling = bytes("09 51 01  09 01 01");
    for (int list = 1; list < 40; ++list) {
        // An even number refers to an earlier object by half its value. The outer list is object 0
        // and the empty one object 1, so list 1 writes 2 twice and list 2 writes 4 twice. Written
        // out in full, the last would hold 2^39 empty lists.
        doubling += bytes(fmt::format("09 05 01 09 {0:x} 09 {0:x}", 2 * list));
    }
    // Then come a list that contains itself, a count and a length far beyond the input, references
    // to a string and to traits that were never sent, an externalizable object, and no input at
    // all.
    for (const std::string& hostile :
         {deep, doubling, bytes("09 03 01 09 00"), bytes("09 FF FF FF FF 01"), bytes("06 FF FF FF FF"), bytes("06 02"),
          bytes("0A 05"), bytes("0A 07 01"), bytes("")}) {
        EXPECT_THROW(amf::decode(hostile), FormatError);
    }
}

TEST(Amf, TheReadersSurviveMutatedInput)
{
    const std::pair<std::string, std::function<void(std::string_view)>> readers[] = {
        {amf::encodeCall({"login/in", {SAMPLE, Date(5)}}), amf::decodeCall},
        {amf::encodeReply({SAMPLE}), amf::decodeReply},
        {toJson(SAMPLE), parseJson},
    };
    // The fixed seed makes each run try the same changes, so a failure can be repeated.
    Random random(7);
    for (const auto& [valid, read] : readers) {
        int accepted = 0;
        for (int round = 0; round < 3000; ++round) {
            std::string input = valid;
            for (int changes = random.between(1, 4); changes > 0; --changes) {
                // Half of the bytes are drawn from below 18, where the type markers lie, so that
                // more changes turn one type into another.
                const char byte = static_cast<char>(random.below(random.below(2) ? 256 : 18));
                // Removes up to two bytes and puts in up to two copies of the new one, so the
                // input may shrink, grow or keep its length.
                input.replace(random.below(static_cast<int>(input.size())), random.below(3), random.below(3), byte);
            }
            try {
                read(input);
                ++accepted;
            } catch (const FormatError&) {
            }
        }
        // Were every input refused, the rounds would say little about the code behind the first
        // checks.
        EXPECT_GT(accepted, 0);
    }
}

TEST(Amf, AnIndependentDissectorReadsOurCall)
{
    const std::string body = amf::encodeCall({"object/save", {SAMPLE}});
    const std::string request =
        fmt::format("POST /gateway HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", amf::CONTENT_TYPE,
                    body.size(), body);
    // text2pcap expects an offset followed by hex bytes, and a single long line will do.
    std::string dump = "000000";
    for (const unsigned char byte : request) {
        dump += fmt::format(" {:02x}", byte);
    }
    const support::DataFolder folder;
    writeFileAtomically(folder.path / "dump", dump + "\n");

    // "-T 50000,80" adds TCP headers with port 80, which leads tshark to read the bytes as HTTP
    // and, by the content type, the body as AMF.
    const auto result =
        support::runShell("cd " + support::shellQuoted(folder.path) +
                          " && text2pcap -q -T 50000,80 dump capture >/dev/null && tshark -n -r capture -O amf");
    ASSERT_EQ(result.status, 0);
    for (const char* expected : {"Target URI: object/save", "level", "Integer: 12", "words", "cat", "1.5"}) {
        EXPECT_THAT(result.output, testing::HasSubstr(expected));
    }
    EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("Malformed")));
}

} // namespace
