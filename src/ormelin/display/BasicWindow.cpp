/*
 * Disables the map screen, then dims the container layer at the usual darkness, for subclasses
 * that open.
 */
#include "ormelin/display/BasicWindow.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/map/MobileMapScreen.h"

namespace ormelin {

void BasicWindow::lockAndDim()
{
    MobileMapScreen::disable();
    dim(GpuGlobal::CONTAINER, Dimmer::USUAL_DARKNESS);
}

} // namespace ormelin
