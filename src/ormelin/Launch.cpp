#include "ormelin/Launch.h"

namespace ormelin {

void launch() {}

} // namespace ormelin
