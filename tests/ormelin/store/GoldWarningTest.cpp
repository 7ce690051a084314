// The banner of missing gold over the store, at the sizes and in the languages that crowd it most.
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "support/HostTest.h"

namespace ormelin {
namespace {

// One device and one request for gold: size and language set up the device, the next two fields
// and the article go to the banner, and firstLine is what the banner must show.
struct Case {
    platform::StageSize size;
    std::string_view language;
    std::string_view action;
    std::string_view label;
    // Where the text breaks, or all of it on one line.
    std::string_view firstLine;
    // Only the last two cases give one; in the others it stays empty.
    std::string_view article;
};

// Lets the test framework name a failing case as "480x800 en continue" and not as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.size.width << "x" << c.size.height << " " << c.language << " " << c.action;
}

struct GoldWarningTest : support::HostTest, testing::WithParamInterface<Case> {
    GoldWarningTest() : HostTest(options()) {}

    // Static because the base class needs the options before this object is built; the parameter
    // is already available by then.
    static platform::HeadlessOptions options()
    {
        platform::HeadlessOptions options = withoutPixels();
        options.size = GetParam().size;
        options.language = std::string(GetParam().language);
        return options;
    }

    // Shows the store for 500 gold with 100 in hand, and the banner once the store has begun to slide in.
    void showBanner()
    {
        // The 100 in hand against the 500 asked for give the 400 that every expected text names.
        startWith({{std::string(States::USER_DATA_MAX_LEVEL), 24}, {std::string(States::USER_DATA_COINS), 100}});
        ASSERT_TRUE(driver.waitUntil([this] { return !driver.isBusy(); }, 30));
        driver.wait(1);
        StoreController::getInstance().loadAndShow();
        driver.wait(0.1);
        TransactionWarning::addGoldWarning(500, GetParam().action, GetParam().label, GetParam().article);
        // Banner and store must both have come to rest, or the bounds would be measured in the
        // middle of the slide.
        driver.wait(2);
    }

    // Gives null if no banner is on the stage or if it is not a clip, so the tests assert it
    // before they use it.
    static std::shared_ptr<vec::Clip> banner()
    {
        return std::dynamic_pointer_cast<vec::Clip>(StageUtil::STAGE->getChildByName(TransactionWarning::NAME));
    }
};

TEST_P(GoldWarningTest, TheBannerStandsBetweenTheTopBarAndTheWindow)
{
    showBanner();
    const auto shown = banner();
    const auto window = GpuGlobal::FRONT->getChildByName("StoreView");
    ASSERT_TRUE(shown && window);
    const Rect card = shown->globalBounds();
    const Rect store = window->globalBounds();
    // From top to bottom: bar, card, store window. Edges may touch but not overlap, and the one
    // pixel allowed below absorbs rounding.
    EXPECT_GE(card.y, UserInterfaceController::getInstance().barHeight());
    EXPECT_GE(store.y, card.bottom());
    EXPECT_LE(store.bottom(), StageUtil::STAGE_HEIGHT + 1);
    EXPECT_NEAR(store.center().x, StageUtil::STAGE_WIDTH / 2.0, 1);
    EXPECT_NEAR(card.center().x, StageUtil::STAGE_WIDTH / 2.0, 1);
}

// The first line holds the phrases up to the break and not the word after it.
TEST_P(GoldWarningTest, TheTextBreaksWhereAPhraseEnds)
{
    showBanner();
    ASSERT_TRUE(banner());
    const auto field = banner()->text("$text");
    EXPECT_FALSE(field->overflows());
    const std::string& text = field->text();
    const std::string_view firstLine = GetParam().firstLine;
    ASSERT_TRUE(text.starts_with(firstLine)) << text;
    // A stand-alone field with the same width and format but ample height, so the number of lines
    // depends on the wrapping alone.
    const auto probe = vec::TextField::create(field->localBounds().width, 1000, field->format());
    probe->setText(firstLine);
    EXPECT_EQ(probe->numLines(), 1) << text;
    // The whole text fits on one line here, so there is no following word to try.
    if (firstLine.size() == text.size()) {
        EXPECT_EQ(field->numLines(), 1);
        return;
    }
    EXPECT_EQ(field->numLines(), 2);
    // The search starts behind the character at the break and finds the end of the next word. If
    // that word is the last one, nothing is found and the whole text is taken.
    const size_t nextWordEnd = text.find(' ', firstLine.size() + 1);
    probe->setText(text.substr(0, nextWordEnd));
    // With one more word the line must overflow into a second; if it did not, the text would have
    // been broken too early.
    EXPECT_EQ(probe->numLines(), 2) << text;
}

// The German case with "3 Züge" expects "3 ZÜGE" in the banner, so the capitals have to work
// beyond the plain Latin letters.
INSTANTIATE_TEST_SUITE_P(
    SizesAndLanguages, GoldWarningTest,
    testing::Values(Case{{480, 800}, "en", "continue", "3 moves", "You need just 400 more gold bars"},
                    Case{{768, 1024}, "en", "hearts", "", "You need just 400 more gold bars"},
                    Case{{768, 1024}, "pt", "power", "Ajuda", "Você precisa de apenas mais 400 barras de ouro"},
                    Case{{1080, 2340}, "pt", "hearts", "", "Você precisa de apenas mais 400 barras de ouro"},
                    Case{{480, 800}, "de", "continue", "3 Züge", "Dir fehlen nur noch 400 Goldbarren für 3 ZÜGE."},
                    Case{{1080, 2340}, "fr", "friends", "", "Il te manque juste 400 lingots d’or"},
                    Case{{768, 1024}, "es", "power", "Bolsa", "Solo te faltan 400 lingotes de oro"},
                    Case{{480, 800}, "de", "power", "Zauberstab", "Dir fehlen nur noch 400 Goldbarren", "den"},
                    Case{{480, 800}, "fr", "power", "Échange", "Il te manque juste 400 lingots d’or", "l’"}));

} // namespace
} // namespace ormelin
