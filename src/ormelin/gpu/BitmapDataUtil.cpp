#include "ormelin/gpu/BitmapDataUtil.h"

#include "platform/vector/DisplayObject.h"

#include <cmath>

namespace ormelin {

void BitmapDataUtil::init()
{
    bitmapDataObject = getScaledBitmapObject(SCALE);
}

DrawingOptions BitmapDataUtil::getScaledBitmapObject(double scale)
{
    return {Matrix::scaling(scale)};
}

Rect BitmapDataUtil::getRectangle(const vec::DisplayObject& display, double scale, double w, double h, double x,
                                  double y)
{
    // A size that is whole but for the error of its arithmetic must not grow by a pixel.
    const auto roundUp = [](double size) { return std::ceil(size - 1e-6); };
    const Rect shown = display.bounds();
    return {shown.width * x, shown.height * y, roundUp(shown.width * scale * w), roundUp(shown.height * scale * h)};
}

} // namespace ormelin
