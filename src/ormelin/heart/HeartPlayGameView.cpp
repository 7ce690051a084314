#include "ormelin/heart/HeartPlayGameView.h"

#include "ormelin/config/FeatureUtil.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "platform/services/Services.h"
#include "platform/storage/BuildSettings.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.6;

void openSiblingGame()
{
    if (AddressOpener* opener = deviceServices().addressOpener) {
        opener->open(BuildSettings::current().siblingGameUrl + "?pid=Ormelin&c=cross_lives");
    }
}

} // namespace

void HeartPlayGameView::create()
{
    if (FeatureUtil::isFeatureActive(FeatureUtil::CROSSPROMOTION)) {
        std::make_shared<HeartPlayGameView>()->show();
    }
}

void HeartPlayGameView::show()
{
    const auto clip = vec::Clip::create("mcNewGame");
    clip->clip("$image")->gotoAndStop(LanguageData::LANGUAGE == "pt" ? 1 : LanguageData::LANGUAGE == "es" ? 2 : 3);
    clip->text("$title")->setText(LanguageData::localize(LanguageKey::TRY_ANOTHER_GAME));
    clip->clip("$play")->text("$text")->setText(LanguageData::localize(LanguageKey::PLAY));

    dim(GpuGlobal::FRONT, DARKNESS);
    MobileMapScreen::disable();
    present(clip, LevelData::SCALE);
    onTap("$play", {this, &openSiblingGame});
    onTap("$close", {this, &HeartPlayGameView::hide});
}

void HeartPlayGameView::destroy()
{
    if (!isDestroyed()) {
        MobileMapScreen::enable();
    }
    SlidingWindow::destroy();
}

} // namespace ormelin
