/*
 * Stores the section's id before handing it to the base model, since the move may leave it empty.
 */
#include "ormelin/mobile/MobileMapModel.h"

#include "ormelin/mobile/persist/States.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

void MobileMapModel::setCurrentSectionID(std::string id)
{
    SharedObjectPersist::getInstance().setData(States::MAP_CURRENT_SECTION_ID, id);
    MapModel::setCurrentSectionID(std::move(id));
}

} // namespace ormelin
