/*
 * Starts the game by creating a MainAndroid on the stage.
 */
#include "ormelin/Launch.h"

#include "ormelin/startup/MainAndroid.h"

namespace ormelin {

void launch()
{
    AbstractDisplay::createOnStage<MainAndroid>();
}

} // namespace ormelin
