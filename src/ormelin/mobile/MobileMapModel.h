#pragma once

#include "ormelin/map/MapModel.h"

namespace ormelin {

// The map model of a profile that lives on the device: it stores the current section.
class MobileMapModel : public MapModel {
public:
    void setCurrentSectionID(std::string id) override;
};

} // namespace ormelin
