#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class MapModel {
public:
    virtual ~MapModel() = default;

    const std::string& currentSectionID() const { return currentSectionID_; }
    virtual void setCurrentSectionID(std::string id) { currentSectionID_ = std::move(id); }

private:
    std::string currentSectionID_;
};

} // namespace ormelin
