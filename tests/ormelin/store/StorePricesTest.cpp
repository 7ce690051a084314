// The store's prices follow the device's money, whatever the game's language, and the billing layer is told the price
// that the player was shown.
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackUtil.h"
#include "platform/services/Device.h"
#include "support/HostTest.h"
#include "support/MoneyFormats.h"

#include <gmock/gmock.h>

#include <regex>

namespace ormelin {
namespace {

using testing::Contains;
using testing::IsEmpty;

// One device's money and language, with the prices as the player reads them and as plain numbers
// for the billing record.
struct Device {
    std::string_view name;
    platform::MoneyFormat money;
    // Deliberately at odds with the money in some rows, such as Brazil in English, so that a price
    // formatted by language would fail.
    std::string_view language;
    // Every price shown, and those of the second package and of the starter pack.
    std::string_view pricePattern;
    std::string_view secondPackage;
    std::string_view starterPack;
    // As the billing layer records the purchases of those two.
    std::string_view currency;
    double secondPackagePaid;
    double starterPackPaid;
};

// Only Brazil pays in its own currency. Germany and France are billed in dollars but written their
// way, with a decimal comma and the sign behind, as in "4,99 US$". The plain C locale and one that
// is not installed must both give the same prices as the United States.
const Device DEVICES[] = {
    {"Brazil", support::BRAZIL.format, "en", R"(R\$ \d+,\d\d)", "R$ 9,99", "R$ 1,99", "BRL", 9.99, 1.99},
    {"UnitedStates", support::UNITED_STATES.format, "pt", R"(US\$ \d+\.\d\d)", "US$ 4.99", "US$ 0.99", "USD", 4.99,
     0.99},
    {"Germany", support::GERMANY.format, "de", R"(\d+,\d\d US\$)", "4,99 US$", "0,99 US$", "USD", 4.99, 0.99},
    {"France", support::FRANCE.format, "fr", R"(\d+,\d\d US\$)", "4,99 US$", "0,99 US$", "USD", 4.99, 0.99},
    {"CLocale", platform::readMoneyFormat("C"), "pt", R"(US\$ \d+\.\d\d)", "US$ 4.99", "US$ 0.99", "USD", 4.99, 0.99},
    {"NotInstalled", platform::readMoneyFormat("pt_BR.NO-SUCH-CODESET"), "pt", R"(US\$ \d+\.\d\d)", "US$ 4.99",
     "US$ 0.99", "USD", 4.99, 0.99},
};

struct StorePrices : support::HostTest, testing::WithParamInterface<Device> {
    StorePrices() : HostTest(options()) {}

    static platform::HeadlessOptions options()
    {
        platform::HeadlessOptions options = withoutPixels();
        options.language = GetParam().language;
        // Set apart from the language, since the test is about prices that follow this format
        // alone.
        options.money = GetParam().money;
        return options;
    }

    // Opens the store, checks every price on the screen against the device's pattern and returns
    // the texts, so that the caller can look for one particular price.
    std::vector<std::string> open(bool isStarterPack)
    {
        startWith({{std::string(States::USER_DATA_MAX_LEVEL), 60}, {std::string(States::USER_DATA_COINS), 100}});
        EXPECT_TRUE(driver.waitUntil([this] { return !driver.isBusy(); }, 30));
        platform::setDeviceOnline(true);
        driver.wait(1);
        // Zero hours choose the starter pack, whose price the table holds; a later hour could
        // bring a richer pack.
        PackUtil::choosePack(0);
        // Assigned in both cases and not only when true, so a value left by an earlier test cannot
        // choose the wrong offer.
        StoreData::IS_STARTER_PACK = isStarterPack;
        StoreController::getInstance().loadAndShow();
        driver.wait(2);
        EXPECT_THAT(driver.overflowingTexts(), IsEmpty());

        std::vector<std::string> texts = driver.texts();
        const std::regex price(std::string(GetParam().pricePattern));
        int prices = 0;
        for (const std::string& text : texts) {
            // Both "R$" and "US$" contain this sign, so it finds the prices in every row. The
            // whole text must then match, which also catches a wrong separator or anything left
            // around the price.
            if (text.find('$') != std::string::npos) {
                ++prices;
                EXPECT_TRUE(std::regex_match(text, price)) << text;
            }
        }
        // Without a single price on the screen the loop would pass without having checked
        // anything.
        EXPECT_GT(prices, 0);
        return texts;
    }

    void buy(const std::string& button)
    {
        platform::runSandboxCommand({"billing", "next", "approve"});
        driver.tapWhenReady(button);
        driver.wait(3);
        EXPECT_THAT(driver.windows(), IsEmpty());
    }

    // The currency and the price of each purchase that the billing layer recorded.
    static std::vector<std::pair<std::string, double>> purchases()
    {
        // The list holds the social layer's other calls as well, so only the purchases are picked
        // out, in the order in which they were made.
        std::vector<std::pair<std::string, double>> found;
        const Value answer = platform::runSandboxCommand({"social", "calls"});
        for (const Value& call : answer["calls"].list()) {
            if (call["call"] == "logPurchase") {
                found.emplace_back(call["currency"].toText(), call["price"].toReal());
            }
        }
        return found;
    }
};

TEST_P(StorePrices, TheGoldStoreShowsAndBillsEachPackageInTheDevicesMoney)
{
    // open() has to come first, as it starts the game and leaves the store on the screen with the
    // button that buy() taps.
    EXPECT_THAT(open(false), Contains(GetParam().secondPackage));
    buy("buy_2");
    EXPECT_EQ(UserDataController::profile().coins(), 100 + 3150);
    // A list of exactly one pair: a purchase recorded twice would fail as surely as a wrong
    // currency or amount.
    EXPECT_THAT(purchases(),
                testing::ElementsAre(std::pair(std::string(GetParam().currency), GetParam().secondPackagePaid)));
}

TEST_P(StorePrices, TheStarterPackShowsAndBillsItsPriceInTheDevicesMoney)
{
    EXPECT_THAT(open(true), Contains(GetParam().starterPack));
    // The pack has its own button, unlike the numbered ones of the gold packages.
    buy("$buy");
    EXPECT_THAT(purchases(),
                testing::ElementsAre(std::pair(std::string(GetParam().currency), GetParam().starterPackPaid)));
}

// The test framework accepts only letters, digits and underscores in these names, which is why the
// table has names such as "CLocale".
INSTANTIATE_TEST_SUITE_P(Devices, StorePrices, testing::ValuesIn(DEVICES),
                         [](const auto& device) { return std::string(device.param.name); });

} // namespace
} // namespace ormelin
