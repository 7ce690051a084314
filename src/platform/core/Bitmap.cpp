#include "platform/core/Bitmap.h"

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

namespace {

bool drawingIsOn = true;

} // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill) : width_(width), height_(height)
{
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::length_error(fmt::format("cannot make a bitmap of {} x {} pixels", width, height));
    }
    if (drawingIsOn) {
        pixels_.assign(size_t(width) * height, fill);
    }
}

bool Bitmap::drawsPixels()
{
    return drawingIsOn;
}

void Bitmap::setDrawsPixels(bool draws)
{
    drawingIsOn = draws;
}

} // namespace platform
