#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class SectionsView {
public:
    void refreshAllLevelButtonFriends();
};

} // namespace ormelin
