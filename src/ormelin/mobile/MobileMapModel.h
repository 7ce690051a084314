#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/map/MapModel.h"

namespace ormelin {

class MobileMapModel : public MapModel {};

} // namespace ormelin
