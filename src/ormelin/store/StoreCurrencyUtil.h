#pragma once

#include "ormelin/language/LanguageData.h"

namespace ormelin {

struct StoreCurrencyUtil {
    static constexpr std::string_view USD = "US$";
    static constexpr std::string_view BRL = "R$";

    static std::string_view getCurrency() { return LanguageData::LANGUAGE == "pt" ? BRL : USD; }

    // The sign and one of two prices, as the offers write them: "R$ 1,99" or "US$ 0.99".
    static std::string getOfferPrice(double reais, double dollars)
    {
        return getCurrency() == BRL ? text::replaceFirst(fmt::format("{} {:.2f}", BRL, reais), ".", ",")
                                    : fmt::format("{} {:.2f}", USD, dollars);
    }
};

} // namespace ormelin
