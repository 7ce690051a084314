/*
 * Finds the resting place by trial: it clamps the wanted position, then tries shifts of one pixel
 * at a time to the right and after that to the left, and takes the first that cuts no button at
 * either side. Only x is searched; y stays as clamped.
 */
#include "ormelin/map/camera/RestingAim.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ormelin {

namespace {

// Antialiased edges and the rounding of positions.
constexpr double SLACK = 1;

// As the map's own clamp would place it.
Point clamped(Point position, const RestingAim::Scene& scene)
{
    return {std::max(std::min(position.x, 0.0), scene.screen.x - scene.map.right()),
            std::min(std::max(position.y, 0.0), -scene.map.y)};
}

struct Cuts {
    bool left = false;
    bool right = false;
};

// With a slack of 1, a button from -20 to 40 is cut at the left, and one from -0.5 to 40 is not.
// Buttons wholly above or below the screen do not count.
Cuts cutsAt(double x, double y, const RestingAim::Scene& scene)
{
    Cuts cuts;
    for (const Rect& button : scene.buttons) {
        const bool isLevelInView = button.bottom() + y > 0 && button.y + y < scene.screen.y;
        if (!isLevelInView) {
            continue;
        }
        const double left = button.x + x;
        const double right = button.right() + x;
        cuts.left = cuts.left || (left < -SLACK && right > SLACK);
        cuts.right = cuts.right || (left < scene.screen.x - SLACK && right > scene.screen.x + SLACK);
    }
    return cuts;
}

bool showsOwnWhole(double x, const RestingAim::Scene& scene)
{
    return scene.own.x + x >= -SLACK && scene.own.right() + x <= scene.screen.x + SLACK;
}

} // namespace

Point RestingAim::of(const Scene& scene)
{
    const Point rest = clamped(scene.position, scene);
    // A screen 480 wide allows 120 pixels to each side.
    const int most = static_cast<int>(std::floor(scene.screen.x * MOST_SHIFT));
    std::optional<double> leftWhole;
    // Rightwards first: that brings a button cut at the left into view rather than out of it.
    for (const int side : {1, -1}) {
        for (int shift = 0; shift <= most; ++shift) {
            // Clamped again for each shift, so a try beyond the map's side only repeats the stop
            // at that side.
            const double x = clamped({rest.x + side * shift, rest.y}, scene).x;
            if (!showsOwnWhole(x, scene)) {
                continue;
            }
            const Cuts cuts = cutsAt(x, rest.y, scene);
            if (!cuts.left && !cuts.right) {
                return {x, rest.y};
            }
            // The first such stop is kept for when none is free of cuts.
            if (!cuts.left && !leftWhole) {
                leftWhole = x;
            }
        }
    }
    return {leftWhole.value_or(rest.x), rest.y};
}

} // namespace ormelin
