/*
 * Lays out the stars of a result and animates those won. The constructor puts down three holes,
 * then has flyIn() add a gold star over each one earned, and shows the top bar for a while. A
 * star's order, from 0, picks its place, its delay, its sound and its bonus. Tweens and the
 * delayed call belong to this object.
 */
#include "ormelin/game/level/result/MobileLevelResultStars.h"

#include "ormelin/data/Coins.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/LevelDataGold.h"
#include "ormelin/game/level/result/PieceGoldParticles.h"
#include "ormelin/game/level/result/ResultPictures.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

#include <numbers>

namespace ormelin {

namespace {

// The corner is in units before scaling; the tilt is in degrees, which addStar() turns into
// radians.
struct StarPlace {
    Point corner;
    double degrees;
};

constexpr std::array<StarPlace, 3> PLACES{{{{62, 127}, -25}, {{182, 77}, 0}, {{311, 88}, 25}}};

constexpr double FIRST_FLIGHT_DELAY = 0.1;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double BURST_SIZE = 2;
constexpr double TOP_BAR_SECONDS = 4;

} // namespace

MobileLevelResultStars::MobileLevelResultStars(const LevelModel& level, double scale)
    : container(gpu::Sprite::create()), scale_(scale)
{
    container->setTouchable(false);
    // The holes go in first, so that the gold stars lie above them.
    for (int order = 0; order < std::ssize(PLACES); ++order) {
        addStar("StarHole.png", order);
    }
    for (int order = 0; order < level.stars(); ++order) {
        // With initialStars at 1 and stars() at 3, order 0 only flies in, while orders 1 and 2
        // also pay out gold.
        flyIn(order, order >= level.initialStars);
    }
    UserInterfaceController::getInstance().show();
    delayedCall(TOP_BAR_SECONDS, {this, [] { UserInterfaceController::getInstance().hide(); }});
}

ImagePtr MobileLevelResultStars::addStar(std::string_view picture, int order)
{
    auto star = ResultPictures::image(picture, scale_);
    // PLACES has three entries, and at() throws for an order beyond them.
    star->setPosition(PLACES.at(order).corner * scale_);
    star->setRotation(PLACES.at(order).degrees * std::numbers::pi / 180);
    container->addChild(star);
    return star;
}

void MobileLevelResultStars::flyIn(int order, bool isNew)
{
    const auto star = addStar("StarGold.png", order);
    // Runs on arrival. Sound names count from 1, so order 0 plays "sStar1".
    const auto land = [star, order, isNew] {
        SoundController::getInstance().playSoundFX(fmt::format("sStar{}", order + 1));
        if (isNew) {
            LevelDataGold::createGoldGpu(star, Coins::getStarBonusByOrder(order));
            PieceGoldParticles::createExplosionParticles(*star, BURST_SIZE);
        }
    };
    // The star already has its final place, turn and scale, and the tween leads there from beyond
    // the top left corner. Delays are 0.1, 0.6 and 1.1 s, so each star sets off as the one before
    // it lands.
    Tween::from(this, star, FLIGHT_SECONDS)
        .position({-star->width(), -star->height()})
        .alpha(0)
        .scale(2 * scale_)
        .delay(FIRST_FLIGHT_DELAY + FLIGHT_SECONDS * order)
        .ease(ease::quintIn)
        .onComplete({this, land});
}

} // namespace ormelin
