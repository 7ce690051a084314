/*
 * Turns two constant tables into the options that the store shows and orders, and looks them up by
 * amount, id or product id. The constructor fills both lists once; the lookups return pointers
 * into them, which last no longer than the model that gave them. getProduct() needs no model: it
 * reads the table and asks for the currency at each call.
 */
#include "ormelin/transaction/TransactionOptionsModel.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/store/StoreCurrencyUtil.h"
#include "ormelin/transaction/Transaction.h"

#include <algorithm>

namespace ormelin {

namespace {

struct Package {
    // Ends both the package id and the app store's id: number 6 makes "GBR_6" or "GEN_6", and from
    // either "gen_6".
    int number;
    int quantity;
    int free;
    double reais;
    double dollars;
};

// The sixth came late, and stands where its size belongs.
constexpr Package PACKAGES[] = {{1, 600, 0, 1.99, 0.99},        {2, 3000, 150, 9.99, 4.99},
                                {3, 6000, 480, 19.99, 9.99},    {6, 12000, 1080, 39.99, 19.99},
                                {4, 30000, 3000, 99.99, 49.99}, {5, 60000, 7200, 199.99, 99.99}};

// The products, each sold in both currencies. An id is the product's line, its currency's "BR" or "EN", and its
// number: "SPBR_2" and "SPEN_2" are the super pack.
struct Product {
    std::string_view kind;
    std::string_view line;
    int number;
    std::string_view brazilianTitle;
    std::string_view title;
    double reais;
    double dollars;
};

constexpr Product PRODUCTS[] = {
    {Transaction::SEVENTH_PIECE, "PC", 1, "Sétima Peça", "Seventh Piece", 4.99, 2.99},
    {Transaction::STARTER_PACK, "SP", 1, "Starter Pack", "Starter Pack", 1.99, 0.99},
    {Transaction::SUPER_PACK, "SP", 2, "Super Pack", "Super Pack", 9.99, 4.99},
    {Transaction::CHAMPIONS_PACK, "SP", 3, "Champions Pack", "Champions Pack", 19.99, 9.99}};

TransactionOptionModel optionOf(const Product& product, bool isInReais)
{
    // Quantity and free gold stay 0, so amount() is 0 for a product.
    return {fmt::format("{}{}_{}", product.line, isInReais ? "BR" : "EN", product.number),
            std::string(isInReais ? product.brazilianTitle : product.title),
            isInReais ? product.reais : product.dollars,
            std::string(isInReais ? StoreCurrencyUtil::BRL_CODE : StoreCurrencyUtil::USD_CODE)};
}

template <class Matches>
const TransactionOptionModel* find(const std::vector<TransactionOptionModel>& options, Matches matches)
{
    const auto option = std::ranges::find_if(options, matches);
    return option == options.end() ? nullptr : &*option;
}

} // namespace

TransactionOptionsModel::TransactionOptionsModel()
{
    for (const Product& product : PRODUCTS) {
        vProductOptions.push_back(optionOf(product, true));
        vProductOptions.push_back(optionOf(product, false));
    }
    // Language and currency are separate choices, so a Portuguese title can stand beside a price
    // in dollars.
    const bool isInPortuguese = LanguageData::FULL_LANGUAGE.starts_with("pt");
    const bool isInReais = StoreCurrencyUtil::isReais();
    for (const Package& package : PACKAGES) {
        // Package 2 in reais and Portuguese becomes "GBR_2", "3150 Barras de Ouro" (3000 + 150) at
        // 9.99.
        vCurrencyOptions.push_back(
            {fmt::format("G{}_{}", isInReais ? "BR" : "EN", package.number),
             fmt::format("{} {}", package.quantity + package.free, isInPortuguese ? "Barras de Ouro" : "Gold Bars"),
             isInReais ? package.reais : package.dollars, std::string(StoreCurrencyUtil::getCurrencyCode()),
             package.quantity, package.free});
    }
}

TransactionOptionModel TransactionOptionsModel::getProduct(std::string_view kind)
{
    const auto product = std::ranges::find(PRODUCTS, kind, &Product::kind);
    if (product == std::end(PRODUCTS)) {
        throw std::invalid_argument(fmt::format("{} is no product", kind));
    }
    return optionOf(*product, StoreCurrencyUtil::isReais());
}

const TransactionOptionModel* TransactionOptionsModel::getBestOptionForCost(int bars) const
{
    // The first match is the smallest that covers the need only because PACKAGES ascends by
    // amount: 3100 bars give the package of 3150, 0 gives that of 600, and 70000, above the
    // largest of 67200, gives null.
    return find(vCurrencyOptions, [&](const auto& option) { return option.amount() >= bars; });
}

const TransactionOptionModel* TransactionOptionsModel::getOptionById(std::string_view id) const
{
    const auto hasId = [&](const auto& option) { return option.packageID == id; };
    const TransactionOptionModel* package = find(vCurrencyOptions, hasId);
    return package ? package : find(vProductOptions, hasId);
}

std::string TransactionOptionsModel::productIdOf(const TransactionOptionModel& package)
{
    // Only for gold packages: the starter pack's "SPEN_1" would give "gen_1", while it is ordered
    // under STARTER_PACK_PRODUCT.
    return "gen_" + text::split(package.packageID, "_").back();
}

const TransactionOptionModel* TransactionOptionsModel::getPackageByProductId(std::string_view productId) const
{
    // The super pack is ordered as "gen_2" too, which finds the package of 3150 here, so a caller
    // has to tell packs apart by the order's kind first.
    return find(vCurrencyOptions, [&](const auto& package) { return productIdOf(package) == productId; });
}

} // namespace ormelin
