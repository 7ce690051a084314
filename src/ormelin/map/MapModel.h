#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Holds the current section: the one that the map shows first.
class MapModel {
public:
    virtual ~MapModel() = default;

    // From the user's "map" object. Where that names no section, the one of the highest level is taken.
    void deserialize(const Value& data);

    const std::string& currentSectionID() const { return currentSectionID_; }
    virtual void setCurrentSectionID(std::string id) { currentSectionID_ = std::move(id); }

private:
    std::string currentSectionID_;
};

} // namespace ormelin
