/*
 * Throws a burst of pooled stars outward from the centre of a target. Each launch() borrows a
 * particle, sends it in a random direction while it fades, and hands it back at the end. The
 * tweens belong to programOwner() and not to the caller's object, so they do not depend on its
 * lifetime.
 */
#include "ormelin/game/level/result/PieceGoldParticles.h"

#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/result/ResultPictures.h"
#include "ormelin/pool/PoolController.h"
#include "platform/core/Random.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace ormelin {

namespace {

constexpr std::string_view POOL_ID = "particle_star_mini";
constexpr int PARTICLES = 15;
constexpr double REACH = 24;

// A random value from half of the whole up to the whole: a draw of 0.5 turns 1 into 0.75.
double halfToWhole(double whole)
{
    return whole * (1 + Random::shared().real()) / 2;
}

void launch(gpu::Sprite& parent, Point start, double largestScale)
{
    const auto particle =
        PoolController::getInstance().lend(POOL_ID, [] { return ResultPictures::image("particleStarMini.png", 1); });
    particle->setTouchable(false);
    particle->centerPivot();
    // A particle from the pool may have flown before and ended at alpha 0, so alpha, scale and
    // position are set anew each time.
    particle->setAlpha(1);
    particle->setScale(halfToWhole(largestScale));
    particle->setPosition(start);
    parent.addChild(particle);

    const double angle = 2 * std::numbers::pi * Random::shared().real();
    const double seconds = halfToWhole(1);
    // Cosine and sine give a step of length 1, so all particles travel equally far, whatever their
    // angle.
    const Point end = start + Point{std::cos(angle), std::sin(angle)} * (REACH * LevelMaker::UI_SCALE_PCT);
    Tween::to(programOwner(), particle, seconds).position(end).ease(ease::quintOut);
    // Shares its duration with the move, but eases the other way: the star covers most of its path
    // early and fades mostly at the end.
    Tween::to(programOwner(), particle, seconds)
        .alpha(0)
        .ease(ease::quintIn)
        .onComplete({programOwner(), [particle] {
                         // Leaves the display before it returns to the pool, so the next borrower
                         // does not get one that is still on show.
                         particle->removeFromParent();
                         PoolController::getInstance().releaseObject(POOL_ID, particle);
                     }});
}

} // namespace

void PieceGoldParticles::createExplosionParticles(const gpu::DisplayObject& target, double sizeFactor)
{
    // The parent is tested before each launch, so a target without one gets no particles.
    for (int count = 0; target.parent() && count < PARTICLES; ++count) {
        launch(*target.parent(), target.bounds().center(), LevelMaker::UI_SCALE_PCT / 2 * sizeFactor);
    }
}

} // namespace ormelin
