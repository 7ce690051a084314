#include "platform/host/DeviceLocale.h"

#include "platform/core/Text.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace platform {

namespace {

std::string firstSetOf(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "";
}

// One of the locale's small numbers, or nothing where the locale leaves it open (as the C locale does) or gives a value
// above `most`.
std::optional<int> numberOf(locale_t locale, nl_item item, int most)
{
    const int value = static_cast<unsigned char>(*nl_langinfo_l(item, locale));
    return value <= most ? std::optional<int>(value) : std::nullopt;
}

// That of the international form, else that of the local one.
std::optional<int> numberOf(locale_t locale, nl_item international, nl_item local, int most)
{
    const auto number = numberOf(locale, international, most);
    return number ? number : numberOf(locale, local, most);
}

} // namespace

std::string MoneyFormat::write(std::string_view sign, double amount) const
{
    const long long cents = std::llround(amount * 100);
    std::string whole = std::to_string(cents / 100);
    if (groupSize > 0 && !groupingMark.empty()) {
        for (auto at = std::ptrdiff_t(whole.size()) - groupSize; at > 0; at -= groupSize) {
            whole.insert(size_t(at), groupingMark);
        }
    }
    const std::string number = fmt::format("{}{}{:02}", whole, decimalMark, cents % 100);
    const std::string_view blank = isSignSpaced ? " " : "";
    return signPrecedes ? fmt::format("{}{}{}", sign, blank, number) : fmt::format("{}{}{}", number, blank, sign);
}

std::string moneyLocaleName()
{
    const std::string name = firstSetOf({"LC_ALL", "LC_MONETARY", "LANG"});
    return name.empty() ? "C" : name;
}

MoneyFormat readMoneyFormat(const std::string& localeName)
{
    MoneyFormat format;
    const locale_t locale = newlocale(LC_MONETARY_MASK, localeName.c_str(), locale_t(nullptr));
    if (!locale) {
        return format;
    }
    const auto text = [locale](nl_item item) { return std::string(nl_langinfo_l(item, locale)); };

    // Such as "BRL ": the code, and the blank that the international form puts after it.
    if (const std::string code(text::trim(text(INT_CURR_SYMBOL))); code.size() == 3) {
        format.currency = code;
    }
    if (std::string mark = text(MON_DECIMAL_POINT); !mark.empty()) {
        format.decimalMark = std::move(mark);
    }
    format.groupingMark = text(MON_THOUSANDS_SEP);
    // The first group's size, which the others repeat in every locale for amounts that a store asks.
    format.groupSize = numberOf(locale, MON_GROUPING, CHAR_MAX - 1).value_or(0);

    // The store's signs have letters, as the currency's code has, so they stand where the international form puts the
    // code: a blank follows it in "USD 4.99", where the local form writes "$4.99".
    format.signPrecedes = numberOf(locale, INT_P_CS_PRECEDES, P_CS_PRECEDES, 1).value_or(1) == 1;
    // At 2 the blank goes beside the plus sign, which no price shows.
    format.isSignSpaced = numberOf(locale, INT_P_SEP_BY_SPACE, P_SEP_BY_SPACE, 2).value_or(1) == 1;
    freelocale(locale);
    return format;
}

std::string deviceLanguage()
{
    const std::string value = firstSetOf({"LC_ALL", "LC_MESSAGES", "LANG"});
    const std::string code = value.substr(0, value.find_first_of(".@"));
    return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
}

} // namespace platform
