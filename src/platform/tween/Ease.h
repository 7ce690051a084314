#pragma once

#include <functional>

namespace platform {

// Maps a tween's progress, 0 to 1, to the share of the way that it has covered.
using Ease = std::function<double(double)>;

namespace ease {

double linear(double p);
double quadOut(double p);
double quintIn(double p);
double quintOut(double p);
double quintInOut(double p);
double bounceOut(double p);

// With an amplitude of 1; the period is a share of the duration.
Ease elasticIn(double period = 0.3);
Ease elasticOut(double period = 0.3);

} // namespace ease

} // namespace platform
