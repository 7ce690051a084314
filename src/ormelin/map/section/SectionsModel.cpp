/*
 * Keeps the loaded sections in a map ordered by number, which makes the last key the highest
 * section.
 */
#include "ormelin/map/section/SectionsModel.h"

namespace ormelin {

std::shared_ptr<SectionModel> SectionsModel::addSection(const Value& data)
{
    // The lookup creates an empty slot for a new id, filled below. For a known id the data is not
    // read.
    std::shared_ptr<SectionModel>& section = dSection_[data["id"].toInt()];
    if (!section) {
        section = std::make_shared<SectionModel>();
        section->deserialize(data);
    }
    return section;
}

std::shared_ptr<SectionModel> SectionsModel::getSectionByID(std::string_view id) const
{
    const auto found = dSection_.find(toInt(id));
    return found == dSection_.end() ? nullptr : found->second;
}

void SectionsModel::cleanSectionButNotCurrent(std::string_view currentID)
{
    std::erase_if(dSection_, [&](const auto& entry) { return entry.second->id != currentID; });
}

} // namespace ormelin
