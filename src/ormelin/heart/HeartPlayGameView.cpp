/*
 * Offers another game in a window and opens that game's address when its play button is tapped.
 * The static create() is the gate: it builds the window only while the cross-promotion feature is
 * active, then show() fills in the texts, dims what lies behind and turns the map off. destroy()
 * gives the map back, so the two calls to MobileMapScreen pair up over the window's life.
 */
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

// The picture's slogan is drawn in each language, one frame each in this order.
int sloganFrame()
{
    constexpr std::string_view SLOGANS[] = {"pt", "es", "en", "de", "fr"};
    // Frames count from 1: "en" lies at offset 2 and gives frame 3. A language without a picture
    // takes the default language's frame.
    const auto* slogan = std::ranges::find(SLOGANS, LanguageData::LANGUAGE);
    if (slogan == std::end(SLOGANS)) {
        slogan = std::ranges::find(SLOGANS, LanguageData::DEFAULT_LANGUAGE);
    }
    return static_cast<int>(slogan - std::begin(SLOGANS)) + 1;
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
    clip->clip("$image")->gotoAndStop(sloganFrame());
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
    // Asked before the base class tears down, so that a repeated call does not enable the map a
    // second time.
    if (!isDestroyed()) {
        MobileMapScreen::enable();
    }
    SlidingWindow::destroy();
}

} // namespace ormelin
