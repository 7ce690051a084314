#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace platform::vec {

struct GradientStop {
    // From 0 at the top to 1 at the bottom.
    double offset = 0;
    Color color = 0;
    double alpha = 1;

    bool operator==(const GradientStop&) const = default;
};

// Runs from top to bottom.
using Gradient = std::vector<GradientStop>;

// A colour or, when it has stops, a gradient.
struct Fill {
    Color color = 0;
    double alpha = 1;
    Gradient gradient;

    bool operator==(const Fill&) const = default;
};

// A rim that reaches `width` beyond the edge of what is drawn.
struct Outline {
    Color color = 0;
    double width = 2;

    bool operator==(const Outline&) const = default;
};

// A hard-edged copy behind what is drawn, outline included.
struct Shadow {
    Point offset{0, 2};
    Color color = 0;
    double alpha = 0.25;

    bool operator==(const Shadow&) const = default;
};

// Moves every colour towards one; an amount of 1 leaves a silhouette.
struct Tint {
    Color color = 0;
    double amount = 1;

    bool operator==(const Tint&) const = default;
};

} // namespace platform::vec
