/*
 * Checks the colour parser against fixed examples, against malformed input, which must throw
 * FormatError, and against Pango on random digit strings.
 */
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/vector/svg/SvgSyntax.h"
#include "platform/vector/text/PangoLibrary.h"

#include <gtest/gtest.h>

namespace platform::vec::svg {
namespace {

TEST(SvgColorTest, ReadsEachWayOfWritingAColour)
{
    // Hex digits are split evenly among three channels. A single digit is doubled, so "#1a2" gives
    // 11, AA, 22; of three or four digits the first two count, so "#123456789" gives 12, 45, 78.
    // Names ignore case and may contain spaces.
    const std::pair<std::string_view, Color> cases[] = {
        {"#000", 0x000000},           {"#fff", 0xFFFFFF},       {"#1a2", 0x11AA22},
        {"#12aBcD", 0x12ABCD},        {"#123456789", 0x124578}, {"#0123456789AB", 0x014589},
        {"black", 0x000000},          {"White", 0xFFFFFF},      {"light goldenrod", 0xEEDD82},
        {"LightGoldenrod", 0xEEDD82},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(color(written), expected) << written;
    }
}

TEST(SvgColorTest, RefusesWhatIsNotAColour)
{
    // Only 3, 6, 9 or 12 digits are valid, and spaces around them are not trimmed.
    for (const std::string_view written : {"", "#", "#12", "#1234", "#12345g", "#1234567", "#00000000", " #123",
                                           "#123 ", "nocolour", "#0123456789ABC"}) {
        EXPECT_THROW(color(written), FormatError) << '"' << written << '"';
    }
}

// The digits are read without Pango, which must give the same colour for each.
TEST(SvgColorTest, ReadsDigitsAsPangoDoes)
{
    Random random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string written = "#";
        const int length = 3 * (1 + int(random.below(4)));
        for (int digit = 0; digit < length; ++digit) {
            written += "0123456789abcdefABCDEF"[random.below(22)];
        }
        PangoColor parsed;
        ASSERT_TRUE(PangoLibrary::get().colorParse(&parsed, written.c_str())) << written;
        // Pango's channels have 16 bits; the shift keeps the upper eight.
        EXPECT_EQ(color(written),
                  Color(parsed.red >> 8) << 16 | Color(parsed.green >> 8) << 8 | Color(parsed.blue >> 8))
            << written;
    }
}

} // namespace
} // namespace platform::vec::svg
