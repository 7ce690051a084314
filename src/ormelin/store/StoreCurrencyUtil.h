#pragma once

#include "ormelin/language/LanguageData.h"

namespace ormelin {

struct StoreCurrencyUtil {
    static constexpr std::string_view USD = "US$";
    static constexpr std::string_view BRL = "R$";

    static std::string_view getCurrency() { return LanguageData::LANGUAGE == "pt" ? BRL : USD; }

    // A price in the current currency, written as its country writes it: "R$ 1,99" or "US$ 0.99".
    static std::string format(double amount)
    {
        const std::string written = fmt::format("{} {:.2f}", getCurrency(), amount);
        return getCurrency() == BRL ? text::replaceFirst(written, ".", ",") : written;
    }

    // The one of two prices that is in the current currency.
    static std::string getOfferPrice(double reais, double dollars)
    {
        return format(getCurrency() == BRL ? reais : dollars);
    }
};

} // namespace ormelin
