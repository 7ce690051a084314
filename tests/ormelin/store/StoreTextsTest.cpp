// What the store and its packs say, in every language.
#include "ormelin/mobile/persist/States.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackUtil.h"
#include "support/EnglishWords.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace ormelin {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The super pack holds the trick, the bag and the swap.
constexpr int SUPER_PACK_HOURS = 6 * 24;

struct StoreTexts : support::HostTest, testing::WithParamInterface<std::string> {
    StoreTexts() : HostTest(options()) {}

    static platform::HeadlessOptions options()
    {
        platform::HeadlessOptions options = withoutPixels();
        options.language = GetParam();
        return options;
    }

    std::vector<std::string> open(bool isSuperPack)
    {
        startWith({{std::string(States::USER_DATA_MAX_LEVEL), 60}, {std::string(States::USER_DATA_COINS), 100}});
        EXPECT_TRUE(driver.waitUntil([this] { return !driver.isBusy(); }, 30));
        driver.wait(1);
        PackUtil::choosePack(SUPER_PACK_HOURS);
        StoreData::IS_STARTER_PACK = isSuperPack;
        StoreController::getInstance().loadAndShow();
        driver.wait(2);
        EXPECT_THAT(driver.overflowingTexts(), IsEmpty());
        return driver.texts();
    }

    // The host's device writes money as the C locale does, so every language shows dollars with a point: the prices
    // follow the device, not the language.
    void expectOwnWordsAndOnePriceFormat(const std::vector<std::string>& texts) const
    {
        const std::regex price(R"(US\$ \d+\.\d\d)");
        int prices = 0;
        for (const std::string& text : texts) {
            if (GetParam() != "en") {
                EXPECT_THAT(support::englishWordsIn(text, GetParam()), IsEmpty()) << text;
            }
            if (text.find('$') != std::string::npos) {
                ++prices;
                EXPECT_TRUE(std::regex_match(text, price)) << text;
            }
        }
        EXPECT_GT(prices, 0);
    }
};

TEST_P(StoreTexts, TheGoldStoreWritesEveryPriceAlike)
{
    expectOwnWordsAndOnePriceFormat(open(false));
}

TEST_P(StoreTexts, ThePackNamesItsPowersAsTheLanguageWritesNouns)
{
    const auto texts = open(true);
    expectOwnWordsAndOnePriceFormat(texts);
    if (GetParam() == "de") {
        for (const auto name : {"Trick", "Beutel", "Tausch"}) {
            EXPECT_THAT(texts, Contains(name));
        }
    }
    if (GetParam() == "fr") {
        EXPECT_THAT(texts, Contains("astuce"));
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, StoreTexts, testing::Values("pt", "en", "es", "de", "fr"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace ormelin
