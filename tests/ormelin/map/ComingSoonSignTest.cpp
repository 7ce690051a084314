#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/language/LanguageController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/section/MobileSectionView.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

// A phone shows 480 / 1.2 = 400 of the map's 760 units, and the map scrolls sideways under it. A sign no wider than
// this, in the middle of the map, reads whole with the map centred and over a good part of the scroll.
constexpr double SIGN_WIDTH = 320;

Rect signOf(vec::Clip& art)
{
    Rect sign;
    for (const char* part : {"$mascot", "$ribbon", "$board", "$text_01", "$text_02"}) {
        sign = sign.united(art.child(part)->bounds());
    }
    return sign;
}

TEST(ComingSoonSign, ReadsWholeInTheMiddleOfAPhonesViewInEveryLanguage)
{
    const support::DataFolder folder;
    const double middle = MobileSectionView::PICTURE_WIDTH / 2;
    for (const std::string_view language : LanguageData::AVAILABLE_LANGUAGES) {
        LanguageController::getInstance().init(language, {});
        const auto art = vec::Clip::create("mcComingSoon");
        const auto newLevels = art->text("$text_01");
        const auto comingSoon = art->text("$text_02");
        newLevels->setText(LanguageData::localize(LanguageKey::NEW_LEVELS));
        comingSoon->setText(LanguageData::localize(LanguageKey::COMING_SOON));

        const Rect sign = signOf(*art);
        EXPECT_GE(sign.x, middle - SIGN_WIDTH / 2) << language;
        EXPECT_LE(sign.right(), middle + SIGN_WIDTH / 2) << language;
        for (const auto& text : {newLevels, comingSoon}) {
            EXPECT_FALSE(text->overflows()) << language << ": " << text->text();
        }
    }
}

} // namespace
} // namespace ormelin
