/*
 * Flies a banner of praise up from the foot of the stage to a given centre, then out over the top.
 * create() waits, picks the wording by the number of tiles and hands it to fly(), which takes the
 * banner from a pool and gives it back once the second tween ends. The callbacks belong to
 * programOwner(), not to a level's object.
 */
#include "ormelin/game/level/view/MobileLevelCompliment.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/PooledImage.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double DELAY = 0.4;
constexpr double FLIGHT_SECONDS = 0.75;

void fly(const std::string& praise, Point center)
{
    // The key carries the localised text, so each wording has a picture of its own.
    const PooledImage banner = PooledImage::take("compliment_" + praise, [&] {
        const auto art = vec::Clip::create("mcCompliment");
        art->text("$text")->setText(praise);
        return TextureUtil::getTextureAndApplyScale(*art, LevelData::SCALE);
    });
    banner.showCentered(*GpuGlobal::FRONT, center);
    // Holds a copy of `banner`, as fly() has long returned when the exit begins.
    const auto leave = [banner] {
        Tween::to(programOwner(), banner.image, FLIGHT_SECONDS)
            .y(-banner.image->height())
            .ease(ease::elasticIn(1))
            .onComplete({programOwner(), [banner] { banner.giveBack(); }});
    };
    // Runs towards the place showCentered() gave the banner, which must therefore come first.
    Tween::from(programOwner(), banner.image, FLIGHT_SECONDS)
        .y(StageUtil::STAGE_HEIGHT)
        .ease(ease::elasticOut(1))
        .onComplete({programOwner(), leave});
}

} // namespace

void MobileLevelCompliment::create(Point center, int amount, double delay)
{
    delayedCall(DELAY + delay, {programOwner(), [=] { fly(getTextByAmount(amount), center); }});
}

std::string MobileLevelCompliment::getTextByAmount(int amount)
{
    static constexpr std::string_view KEYS[] = {LanguageKey::COMPLIMENT_GOOD, LanguageKey::COMPLIMENT_GREAT,
                                                LanguageKey::COMPLIMENT_AWESOME, LanguageKey::COMPLIMENT_EXCELLENT,
                                                LanguageKey::COMPLIMENT_FANTASTIC};
    // 5 tiles give rank 0, the first key; 9 give rank 4, the last; 10 fall outside the table and
    // get the top praise.
    const int rank = amount - FEWEST_TILES;
    return LanguageData::localize(rank >= 0 && rank < std::ssize(KEYS) ? KEYS[rank]
                                                                       : LanguageKey::COMPLIMENT_UNBELIEVABLE);
}

} // namespace ormelin
