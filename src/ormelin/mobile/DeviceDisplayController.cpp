/*
 * Reads the screen's size and dpi, and sorts the two sides: 1920 by 1080 is kept as 1080 by 1920.
 */
#include "ormelin/mobile/DeviceDisplayController.h"

#include "platform/host/Application.h"

namespace ormelin {

void DeviceDisplayController::init()
{
    const Application& application = Application::instance();
    const double width = application.screenWidth();
    const double height = application.screenHeight();
    deviceResolution = {std::min(width, height), std::max(width, height)};
    dpi = application.dpi();
}

} // namespace ormelin
