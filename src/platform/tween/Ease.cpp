/*
 * Computes easing curves; the In and Out forms of a curve mirror each other as 1 - f(1 - p), so
 * one is built from the other.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform::ease {

double linear(double p)
{
    return p;
}

double quadOut(double p)
{
    return p * (2 - p);
}

double quintIn(double p)
{
    return std::pow(p, 5);
}

double quintOut(double p)
{
    return 1 - quintIn(1 - p);
}

double quintInOut(double p)
{
    return p < 0.5 ? quintIn(2 * p) / 2 : (1 + quintOut(2 * p - 1)) / 2;
}

// One fall and three rebounds, each a parabola about its own apex.
double bounceOut(double p)
{
    const double t = p * 2.75;
    const auto arc = [t](double apex, double level) { return (t - apex) * (t - apex) + level; };
    // Neighbouring arcs meet at 1: at t = 2, both 0.5² + 0.75 and 0.25² + 0.9375 give it.
    return t < 1 ? arc(0, 0) : t < 2 ? arc(1.5, 0.75) : t < 2.5 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

Ease elasticIn(double period)
{
    return [out = elasticOut(period)](double p) { return 1 - out(1 - p); };
}

Ease elasticOut(double period)
{
    // The swing halves with every tenth of the duration, leaving 1/1024 at the end.
    return [period](double p) { return 1 - std::exp2(-10 * p) * std::cos(2 * std::numbers::pi * p / period); };
}

} // namespace platform::ease
