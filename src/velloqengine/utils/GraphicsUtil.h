#pragma once

#include "velloqengine/display/Displays.h"

namespace velloqengine {

// Each gives a new container that holds one filled shape.
struct GraphicsUtil {
    static ContainerPtr getRectangle(Color color, double alpha, double width, double height, double x = 0,
                                     double y = 0);
    static ContainerPtr getRoundRectangle(Color color, double alpha, double width, double height, double cornerWidth,
                                          double cornerHeight, double x = 0, double y = 0);
    static ContainerPtr getCircle(Color color, double alpha, double radius, double x = 0, double y = 0);
};

} // namespace velloqengine
