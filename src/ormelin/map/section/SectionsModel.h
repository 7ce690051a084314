#pragma once

#include "ormelin/map/section/SectionModel.h"

namespace ormelin {

// The sections that have been loaded.
class SectionsModel {
public:
    // Gives the section of the file's id. The first that was added under an id stays.
    std::shared_ptr<SectionModel> addSection(const Value& data);

    // Null when it has not been added.
    std::shared_ptr<SectionModel> getSectionByID(std::string_view id) const;

    // -1 while there is none.
    int highestSection() const { return dSection_.empty() ? -1 : dSection_.rbegin()->first; }

    void cleanSectionButNotCurrent(std::string_view currentID);

private:
    std::map<int, std::shared_ptr<SectionModel>> dSection_;
};

} // namespace ormelin
