/*
 * Pins down how loosely typed values turn into truths, integers and text, how JSON is kept or
 * refused, and how text and dates behave at their edges. The tests share no state: each hands
 * fixed input to the platform's functions and compares the results.
 */
#include "platform/core/Value.h"

#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/Present.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

using namespace platform;

namespace {

TEST(Value, ConvertsAsTheWireFormatsExpect)
{
    const struct {
        Value value;
        bool truth;
        int integer;
        std::string text;
    } cases[] = {
        {{}, false, 0, ""},
        {false, false, 0, "false"},
        {0, false, 0, "0"},
        {"", false, 0, ""},
        {"0", true, 0, "0"},
        {"false", true, 0, "false"},
        {" 12.9 ", true, 12, " 12.9 "},
        {"12abc", true, 0, "12abc"},
        {-2.7, true, -2, "-2.7"},
        {3.0, true, 3, "3"},
        {NAN, false, 0, "NaN"},
        {1772366400000.0, true, INT_MAX, "1772366400000"},
        {List{}, true, 0, "[]"},
    };
    // Among texts only the empty one is false, so "0" and "false" are true. Numbers in text may
    // have spaces around them and are cut towards zero, " 12.9 " giving 12, but trailing letters
    // make the whole text 0. A number too large for an int becomes INT_MAX.
    for (const auto& [value, truth, integer, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(value.toBool(), truth);
        EXPECT_EQ(value.toInt(), integer);
        EXPECT_EQ(value.toText(), text);
    }
}

TEST(Json, KeepsKindsAndTellsAbsentFromNull)
{
    const std::string text = R"({"a":[1,1.0,"1",true],"b":null,"c":"é\"\n\u0000x"})";
    const Value value = parseJson(text);
    EXPECT_EQ(toJson(value), text);
    EXPECT_TRUE(value.has("b") && !value.has("z"));
    // Looking inside an absent value gives another absent value, so a chain of lookups needs no
    // check at each step.
    EXPECT_TRUE(value["z"]["y"][3].isNone());
    EXPECT_EQ(value["a"][0].kind(), Value::Kind::integer);
    EXPECT_EQ(value["a"][1].kind(), Value::Kind::real);
}

TEST(Json, RefusesMalformedAndEndlesslyNestedText)
{
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(99'999, '[')}) {
        // The 99,999 open brackets must end in this exception too, not in an exhausted stack.
        EXPECT_THROW(parseJson(text), FormatError);
    }
}

TEST(Text, WorksOnCharactersAndSurvivesBadBytes)
{
    EXPECT_EQ(text::toUpper("campeões"), "CAMPEÕES");
    EXPECT_EQ(text::upperFirst("été"), "Été");
    EXPECT_EQ(text::left("ção", 2), "çã");
    EXPECT_EQ(text::length("a\xff"), 2u);
    EXPECT_EQ(text::replaceFirst("[n] of [n]", "[n]", "1"), "1 of [n]");
    // A bare plus decodes to a space, while an encoded one comes back as a plus. Broken escapes
    // such as %zz and %4 stay as written.
    EXPECT_EQ(text::urlDecode(text::urlEncode("a&b=ç +") + "+%zz%4"), "a&b=ç + %zz%4");
}

TEST(Date, CountsMonthsFromZeroAndDaysAcrossTheYear)
{
    const Date date = support::present(Date::parse("2026-12-31T23:59:00"));
    // Months count from 0, so December is 11, and weekdays from Sunday as 0, so this Thursday is
    // 4. One minute more crosses into the new year, where the day number simply goes on by one.
    EXPECT_EQ(date.month(), 11);
    EXPECT_EQ(date.weekday(), 4);
    EXPECT_EQ(Date(date.millis() + 60'000).dayNumber(), date.dayNumber() + 1);
    EXPECT_FALSE(Date::parse("2026-13-01"));
}

} // namespace
