/*
 * Picks the class that plays a level's script and makes a new lesson with each call. The script
 * decides first whether there is a lesson at all, so a new lesson needs an entry in LessonScript,
 * and a case here only if the plain class will not do.
 */
#include "ormelin/game/tutorial/TutorialFactory.h"

#include "ormelin/game/tutorial/level/MobileTutorialLevel001.h"
#include "ormelin/game/tutorial/level/MobileTutorialLevel003.h"
#include "ormelin/game/tutorial/level/MobileTutorialLevel005.h"
#include "ormelin/game/tutorial/level/MobileTutorialLevel010.h"
#include "ormelin/game/tutorial/level/PowerLesson.h"
#include "ormelin/language/LanguageData.h"

namespace ormelin {

std::shared_ptr<ITutorialLevel> TutorialFactory::getTutorialLevelByNumber(int levelNumber)
{
    const LessonScript* script = LessonScript::find(levelNumber);
    if (!script) {
        return nullptr;
    }
    switch (levelNumber) {
    case 1:
        return std::make_shared<MobileTutorialLevel001>(*script);
    case 3:
        return std::make_shared<MobileTutorialLevel003>(*script);
    case 5:
        return std::make_shared<MobileTutorialLevel005>(*script);
    case 10:
        return std::make_shared<MobileTutorialLevel010>(*script);
    case 17:
        return std::make_shared<PowerLesson>(*script, MobilePowersView::TRICK_SLOT);
    case 23:
        return std::make_shared<PowerLesson>(*script, MobilePowersView::BAG_SLOT);
    case 35:
        return std::make_shared<PowerLesson>(*script, MobilePowersView::WAND_SLOT);
    case 53:
        // In these two languages the level has a script but no lesson, so
        // TutorialController::build() sends no unlock event.
        if (LanguageData::LANGUAGE == "de" || LanguageData::LANGUAGE == "fr") {
            return nullptr;
        }
        return std::make_shared<PowerLesson>(*script, MobilePowersView::SWAP_SLOT);
    default:
        // Of the levels that have a script, 4 and 6 end up here.
        return std::make_shared<MobileTutorialLevel>(*script);
    }
}

} // namespace ormelin
