#include "ormelin/display/WindowFit.h"

#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/DisplayObject.h"

#include <cmath>

namespace ormelin {

void WindowFit::place(gpu::DisplayObject& window, std::optional<double> height)
{
    const int bar = UserInterfaceController::getInstance().barHeight();
    if (window.y() >= bar) {
        return;
    }
    const double room = StageUtil::STAGE_HEIGHT - bar;
    const double tall = height.value_or(window.height());
    const double shrink = std::min(1.0, room / tall);
    // About the middle of the screen, where the window is centred already: ornaments beside it may widen its bounds.
    const double middle = StageUtil::STAGE_WIDTH / 2.0;
    window.scaleBy(shrink);
    window.setPosition(std::round(middle - (middle - window.x()) * shrink),
                       std::round(bar + (room - tall * shrink) / 2));
}

} // namespace ormelin
