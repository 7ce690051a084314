#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct TransactionOptionModel;

// The catalogue has prices in two currencies: reais on a device whose money is the real, dollars on every other. Each
// is written as the device writes money, whatever the game's language: "R$ 4,99" in Brazil, "US$ 4.99" in the
// United States and in the C locale, "4,99 US$" in Germany.
struct StoreCurrencyUtil {
    static constexpr std::string_view USD = "US$";
    static constexpr std::string_view BRL = "R$";

    static constexpr std::string_view USD_CODE = "USD";
    static constexpr std::string_view BRL_CODE = "BRL";

    static bool isReais();

    // The store's sign of the device's currency, and its code for the billing layer and the records.
    static std::string_view getCurrency() { return isReais() ? BRL : USD; }
    static std::string_view getCurrencyCode() { return isReais() ? BRL_CODE : USD_CODE; }

    // An amount in the device's currency.
    static std::string format(double amount);

    // The price of an entry of the catalogue, with the sign of its own currency.
    static std::string format(const TransactionOptionModel& item);

    // The one of two prices that is in the device's currency.
    static std::string getOfferPrice(double reais, double dollars) { return format(isReais() ? reais : dollars); }
};

} // namespace ormelin
