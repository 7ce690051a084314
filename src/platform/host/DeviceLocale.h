#pragma once

#include <string>
#include <string_view>

// What the device's locale says about its language and its money, read from the environment as the C library reads
// it, without changing the process's own locale: the game's numbers are written alike everywhere.
namespace platform {

// How the device writes an amount of money. The default is that of the C locale, which names no currency.
struct MoneyFormat {
    // The currency's international code, such as "BRL" or "EUR"; empty when the locale names none.
    std::string currency;

    std::string decimalMark = ".";
    // Between each `groupSize` digits of the whole part; none when either is empty.
    std::string groupingMark;
    int groupSize = 0;

    // Whether the sign stands before the amount, and a blank between them.
    bool signPrecedes = true;
    bool isSignSpaced = true;

    // The amount, not negative, to the cent and with the sign where this format puts it: "R$ 1.234,50", "4,99 US$".
    std::string write(std::string_view sign, double amount) const;

    bool operator==(const MoneyFormat&) const = default;
};

// The locale that the environment names for money: LC_ALL, else LC_MONETARY, else LANG; "C" when none is set.
std::string moneyLocaleName();

// The money format of the named locale, or that of the C locale when it is not installed.
MoneyFormat readMoneyFormat(const std::string& localeName);

// The device's language as the environment names it for messages: "pt_BR.UTF-8" gives "pt_BR", the C locale "en".
std::string deviceLanguage();

} // namespace platform
