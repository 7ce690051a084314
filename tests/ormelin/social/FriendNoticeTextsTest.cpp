// What the window after a request for help says, in every language.
#include "ormelin/friend/FriendNoticeView.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "support/EnglishWords.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct FriendNoticeTexts : support::HostTest, testing::WithParamInterface<std::string> {
    FriendNoticeTexts() : HostTest(options()) {}

    static platform::HeadlessOptions options()
    {
        platform::HeadlessOptions options = withoutPixels();
        options.language = GetParam();
        return options;
    }
};

// A request that reached nobody is told in the player's language, as the one that was sent is.
TEST_P(FriendNoticeTexts, ARequestSentToNobodyIsToldInTheLanguage)
{
    startWith({});
    ASSERT_TRUE(driver.waitUntil([this] { return !driver.isBusy(); }, 30));
    FriendNoticeView::showError();
    driver.wait(1);
    const std::vector<std::string> texts = driver.texts();
    EXPECT_THAT(texts, Contains(LanguageData::localize(LanguageKey::REQUEST_NOT_SENT)));
    EXPECT_THAT(texts, Contains(LanguageData::localize(LanguageKey::NO_FRIEND_SELECTED)));
    EXPECT_THAT(driver.overflowingTexts(), IsEmpty());
    if (GetParam() != "en") {
        for (const std::string& text : texts) {
            EXPECT_THAT(support::englishWordsIn(text, GetParam()), IsEmpty()) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, FriendNoticeTexts, testing::Values("pt", "en", "es", "de", "fr"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace ormelin
