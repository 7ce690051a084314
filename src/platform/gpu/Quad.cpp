/*
 * Draws a rectangle of one colour without a texture, leaving it out when no part of it would show
 * inside the placement's clip.
 */
#include "platform/gpu/Quad.h"

namespace platform::gpu {

std::shared_ptr<Quad> Quad::create(double width, double height, Color color)
{
    return std::make_shared<Quad>(width, height, color);
}

void Quad::setColor(Color color)
{
    color_ = color;
    contentChanged();
}

void Quad::draw(Renderer& renderer, const Placement& placement) const
{
    if (placement.shows(localBounds())) {
        renderer.fillRect(width_, height_, color_, placement);
    }
}

} // namespace platform::gpu
