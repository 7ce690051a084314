/*
 * Checks how amounts of money are written and how the device's locale is chosen. Environment
 * variables give a locale name, the name gives a format, and the format writes the amount; the
 * language is chosen from the same environment by a separate path. The format cases need nothing
 * from the system, while the last test depends on which locales are installed.
 */
#include "platform/host/DeviceLocale.h"
#include "support/MoneyFormats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale.h>

using namespace platform;

namespace {

// Each test has a process of its own, so the environment that it sets goes with it.
void setEnvironment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    for (const auto& [name, value] : variables) {
        // Null removes the variable, whereas an empty string leaves it set but empty, which is a
        // case of its own below.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
}

TEST(MoneyFormatTest, WritesTheAmountToTheCentWithTheDevicesMarksAndTheSignInItsPlace)
{
    // No grouping mark, and the currency sign follows the amount without a space.
    const MoneyFormat unspacedAfter{"", ".", "", 0, false, false};
    // The currency sign is passed in and stays the same; the format decides the marks and the
    // sign's place. As a double, 0.995 lies just under its decimal value, so printing it to two
    // places would give 0.99, not the expected 1.00. The narrow space in the French case takes
    // three bytes in UTF-8, so a mark may be longer than one char.
    const struct {
        MoneyFormat format;
        double amount;
        std::string_view written;
    } cases[] = {
        {support::BRAZIL.format, 4.99, "R$ 4,99"},
        {support::BRAZIL.format, 1234.5, "R$ 1.234,50"},
        {support::BRAZIL.format, 999.99, "R$ 999,99"},
        {support::UNITED_STATES.format, 1234567.891, "R$ 1,234,567.89"},
        {support::GERMANY.format, 4.99, "4,99 R$"},
        {support::FRANCE.format, 12345, "12\u202f345,00 R$"},
        {MoneyFormat(), 0.995, "R$ 1.00"},
        {MoneyFormat(), 19.999, "R$ 20.00"},
        {MoneyFormat(), 0, "R$ 0.00"},
        {unspacedAfter, 1234, "1234.00R$"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(expected.format.write("R$", expected.amount), expected.written);
    }
}

TEST(DeviceLocaleTest, MoneyAndLanguageEachTakeTheFirstVariableSetForThem)
{
    // LC_ALL wins, then the variable for the purpose, then LANG, and an empty one counts as unset.
    // In the fifth row money therefore falls through to LANG while the language comes from
    // LC_MESSAGES. The language loses its codeset and modifier, and C or POSIX gives "en".
    const struct {
        const char* all;
        const char* monetary;
        const char* messages;
        const char* lang;
        std::string_view money;
        std::string_view language;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", "de_DE"},
        {nullptr, "pt_BR.UTF-8", nullptr, "en_US.UTF-8", "pt_BR.UTF-8", "en_US"},
        {nullptr, "", "fr_FR@euro", "en_US.UTF-8", "en_US.UTF-8", "fr_FR"},
        {"es_ES.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "es_ES.UTF-8", "es_ES"},
        {"POSIX", "pt_BR.UTF-8", nullptr, nullptr, "POSIX", "en"},
    };
    for (const auto& expected : cases) {
        // Sets or clears all four for each row, as a value left from the row before could
        // otherwise win.
        setEnvironment({{"LC_ALL", expected.all},
                        {"LC_MONETARY", expected.monetary},
                        {"LC_MESSAGES", expected.messages},
                        {"LANG", expected.lang}});
        EXPECT_EQ(moneyLocaleName(), expected.money) << expected.money;
        EXPECT_EQ(deviceLanguage(), expected.language) << expected.language;
    }
}

TEST(DeviceLocaleTest, ALocaleWithoutMoneyOrNotInstalledWritesAsTheCLocale)
{
    for (const std::string name : {"C", "POSIX", "C.UTF-8", "qq_ZZ.UTF-8", "pt_BR.NO-SUCH-CODESET"}) {
        EXPECT_EQ(readMoneyFormat(name), MoneyFormat()) << name;
    }
}

TEST(DeviceLocaleTest, ReadsInstalledLocalesAndLeavesTheProcessInTheCLocale)
{
    int missing = 0;
    for (const auto& device : {support::BRAZIL, support::UNITED_STATES, support::GERMANY, support::FRANCE}) {
        const std::string name(device.locale);
        // Only probes whether the locale is installed, as newlocale gives null if it is not.
        if (const locale_t locale = newlocale(LC_MONETARY_MASK, name.c_str(), locale_t(nullptr))) {
            freelocale(locale);
            EXPECT_EQ(readMoneyFormat(name), device.format) << name;
        } else {
            ++missing;
        }
    }
    // With null, setlocale only asks. Reading a format must not change the locale of the process,
    // which other number formatting depends on.
    EXPECT_STREQ(setlocale(LC_MONETARY, nullptr), "C");
    EXPECT_STREQ(localeconv()->mon_decimal_point, "");
    if (missing > 0) {
        // Skipping comes last, so the locales that are installed have been checked by then.
        GTEST_SKIP() << missing << " of the four locales are not installed";
    }
}

} // namespace
