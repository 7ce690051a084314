#include "ormelin/transaction/TransactionOptionsModel.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/store/StoreCurrencyUtil.h"
#include "ormelin/transaction/Transaction.h"

#include <algorithm>

namespace ormelin {

namespace {

struct Package {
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

// A product's id is its line, its currency's "BR" or "EN", and its number: "SPBR_2" and "SPEN_2" are the super pack.
struct ProductId {
    std::string_view kind;
    std::string_view line;
    int number;
};

constexpr ProductId PRODUCT_IDS[] = {{Transaction::SEVENTH_PIECE, "PC", 1},
                                     {Transaction::STARTER_PACK, "SP", 1},
                                     {Transaction::SUPER_PACK, "SP", 2},
                                     {Transaction::CHAMPIONS_PACK, "SP", 3}};

template <class Matches>
const TransactionOptionModel* find(const std::vector<TransactionOptionModel>& options, Matches matches)
{
    const auto option = std::ranges::find_if(options, matches);
    return option == options.end() ? nullptr : &*option;
}

} // namespace

TransactionOptionsModel::TransactionOptionsModel()
    : vProductOptions{{"PCBR_1", "Sétima Peça", 4.99, "BRL"},     {"PCEN_1", "Seventh Piece", 2.99, "USD"},
                      {"SPBR_1", "Starter Pack", 1.99, "BRL"},    {"SPEN_1", "Starter Pack", 0.99, "USD"},
                      {"SPBR_2", "Super Pack", 9.99, "BRL"},      {"SPEN_2", "Super Pack", 4.99, "USD"},
                      {"SPBR_3", "Champions Pack", 19.99, "BRL"}, {"SPEN_3", "Champions Pack", 9.99, "USD"}}
{
    const bool isInPortuguese = LanguageData::FULL_LANGUAGE.starts_with("pt");
    const bool isInReais = StoreCurrencyUtil::isReais();
    for (const Package& package : PACKAGES) {
        vCurrencyOptions.push_back(
            {fmt::format("G{}_{}", isInReais ? "BR" : "EN", package.number),
             fmt::format("{} {}", package.quantity + package.free, isInPortuguese ? "Barras de Ouro" : "Gold Bars"),
             isInReais ? package.reais : package.dollars, std::string(StoreCurrencyUtil::getCurrencyCode()),
             package.quantity, package.free});
    }
}

const TransactionOptionModel* TransactionOptionsModel::getProduct(std::string_view kind) const
{
    const auto named = std::ranges::find(PRODUCT_IDS, kind, &ProductId::kind);
    if (named == std::end(PRODUCT_IDS)) {
        return nullptr;
    }
    const std::string id =
        fmt::format("{}{}_{}", named->line, StoreCurrencyUtil::isReais() ? "BR" : "EN", named->number);
    return find(vProductOptions, [&](const auto& product) { return product.packageID == id; });
}

const TransactionOptionModel* TransactionOptionsModel::getBestOptionForCost(int bars) const
{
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
    return "gen_" + text::split(package.packageID, "_").back();
}

const TransactionOptionModel* TransactionOptionsModel::getPackageByProductId(std::string_view productId) const
{
    return find(vCurrencyOptions, [&](const auto& package) { return productIdOf(package) == productId; });
}

} // namespace ormelin
