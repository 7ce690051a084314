/*
 * Pins down exact results of the number, text and date helpers, mostly at edge values where
 * another way of computing would differ.
 */
#include "velloqengine/utils/DateUtil.h"
#include "velloqengine/utils/MathUtil.h"
#include "velloqengine/utils/NumberUtil.h"
#include "velloqengine/utils/StringUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace velloqengine;

namespace {

TEST(Utils, TextFormatsThatFilesAndLabelsDependOn)
{
    EXPECT_EQ(NumberUtil::round(999), "999");
    EXPECT_EQ(NumberUtil::round(1234567), "1,234,567");
    // The second argument sets the width: 100 has three digits, so 7 is filled up to "007".
    EXPECT_EQ(NumberUtil::getTextByNumber(7, 100), "007");
    EXPECT_EQ(NumberUtil::getTextByNumber(760), "760");
    EXPECT_EQ(NumberUtil::getTextByNumber(-5), "-5");
    EXPECT_EQ(StringUtil::toCamelCase("extra_bomb_moves"), "ExtraBombMoves");
    EXPECT_TRUE(StringUtil::stringToBoolean(true));
    EXPECT_FALSE(StringUtil::stringToBoolean("TRUE"));
}

TEST(Utils, DaysAreCountedByTheCalendarAcrossMonthsAndYears)
{
    const auto day = [](const char* text) { return DateUtil::isoDateToDate(std::string(text) + " 10:20:30"); };
    EXPECT_EQ(DateUtil::getDaysToDate(day("2027-01-01"), day("2026-12-31")), 1);
    EXPECT_EQ(DateUtil::getDaysToDate(day("2026-03-01"), day("2026-02-28")), 1);
    EXPECT_EQ(DateUtil::getDateDays({}), 0);
    // With a T instead of the space the text is not understood, and the result is a date in 1899
    // rather than an exception.
    EXPECT_EQ(DateUtil::isoDateToDate("2015-03-07T10:20:30").year(), 1899);
}

TEST(Utils, ADateTextCarriesItsZone)
{
    // In this POSIX form the zone is named -03 and lies 3 hours west of Greenwich, hence GMT-0300
    // below.
    setenv("TZ", "<-03>3", 1);
    tzset();
    // Months count from 0, so 2 is March and prints as 3. In UTC it would already be the 8th.
    EXPECT_EQ(DateUtil::dateToString(Date::fromLocal(2015, 2, 7, 22, 20, 30)), "7/3/2015 - 22:20:30 GMT-0300");
}

TEST(Utils, AbsCutsFractionsAndWraps)
{
    EXPECT_EQ(MathUtil::abs(-3.9), 3);
    EXPECT_EQ(MathUtil::abs(NAN), 0);
    EXPECT_EQ(MathUtil::abs(INFINITY), 0);
    // Only the low 32 bits remain, so 2^32 + 5 gives 5. INT_MIN has no positive counterpart and
    // stays negative.
    EXPECT_EQ(MathUtil::abs(0x1p32 + 5), 5);
    EXPECT_EQ(MathUtil::abs(INT_MIN), INT_MIN);
}

} // namespace
