/*
 * Stores the given section id if SectionUtil knows it, or else the section of the profile's
 * highest level, through the virtual setter so that a derived model can react.
 */
#include "ormelin/map/MapModel.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/map/section/SectionUtil.h"

namespace ormelin {

void MapModel::deserialize(const Value& data)
{
    int section = data["current_section_id"].toInt();
    if (!SectionUtil::exists(section)) {
        section = LevelData::sectionOf(UserDataController::profile().maxLevel());
    }
    setCurrentSectionID(std::to_string(section));
}

} // namespace ormelin
