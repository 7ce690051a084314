/*
 * Draws one filled shape per call and hands it back inside a fresh container. The coordinates go
 * into the shape's own geometry, so the container itself stays unmoved at its origin.
 */
#include "velloqengine/utils/GraphicsUtil.h"

#include "platform/vector/Container.h"
#include "platform/vector/Shape.h"

namespace velloqengine {

namespace {

ContainerPtr holding(const std::shared_ptr<vec::Shape>& shape)
{
    auto container = vec::Container::create();
    container->addChild(shape);
    return container;
}

} // namespace

ContainerPtr GraphicsUtil::getRectangle(Color color, double alpha, double width, double height, double x, double y)
{
    const auto shape = vec::Shape::create();
    shape->addRect({x, y, width, height}, {color, alpha});
    return holding(shape);
}

ContainerPtr GraphicsUtil::getRoundRectangle(Color color, double alpha, double width, double height, double cornerWidth,
                                             double cornerHeight, double x, double y)
{
    // Round corners, stretched to the ellipse that was asked for.
    const double stretch = cornerWidth > 0 && cornerHeight > 0 ? cornerHeight / cornerWidth : 1;
    const auto shape = vec::Shape::create();
    // The y and height are divided by the stretch because the scale multiplies them back. Corners
    // of 20 by 10 give 0.5, so a height of 40 is drawn as 80 with radius 10, then halved to 40
    // with corners 10 wide and 5 high.
    shape->addRoundRect({x, y / stretch, width, height / stretch}, cornerWidth / 2, {color, alpha});
    shape->setScaleY(stretch);
    return holding(shape);
}

ContainerPtr GraphicsUtil::getCircle(Color color, double alpha, double radius, double x, double y)
{
    const auto shape = vec::Shape::create();
    shape->addCircle({x, y}, radius, {color, alpha});
    return holding(shape);
}

} // namespace velloqengine
