/*
 * Shows the logo clip in the parent, scaled to the height of the device's screen, until destroy()
 * removes it.
 */
#include "ormelin/display/loading/VelloqLogoView.h"

#include "ormelin/mobile/DeviceDisplayController.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/vector/Clip.h"

namespace ormelin {

VelloqLogoView::VelloqLogoView(vec::Container& parent) : content_(vec::Clip::create("mcVelloqLogo"))
{
    const Point screen = DeviceDisplayController::deviceResolution;
    content_->setName("VelloqLogoView");
    content_->scaleBy(screen.y / content_->height());
    // Whole halves keep the position whole: a screen of 1001 and a logo of 600 give 500 - 300 =
    // 200.
    content_->setX((toInt(screen.x) >> 1) - (toInt(content_->width()) >> 1));
    parent.addChild(content_);
}

void VelloqLogoView::destroy()
{
    DestroyUtil::remove(content_);
}

} // namespace ormelin
