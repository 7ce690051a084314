/*
 * Chooses the sign for a price and leaves the writing to the host. The two format() overloads
 * differ in whose currency counts: the device's, or the catalogue entry's own.
 */
#include "ormelin/store/StoreCurrencyUtil.h"

#include "ormelin/transaction/TransactionOptionsModel.h"
#include "platform/host/Application.h"

namespace ormelin {

bool StoreCurrencyUtil::isReais()
{
    return Application::instance().money().currency == BRL_CODE;
}

std::string StoreCurrencyUtil::format(double amount)
{
    return Application::instance().money().write(getCurrency(), amount);
}

std::string StoreCurrencyUtil::format(const TransactionOptionModel& item)
{
    return Application::instance().money().write(item.currency == BRL_CODE ? BRL : USD, item.price);
}

} // namespace ormelin
