/*
 * Loads the data of map sections and brings them onto the map. loadAndShowSection notes the
 * request in last_ and starts the load; onLoaded checks what arrives, fills in the levels and the
 * section model, and calls showSection. That in turn goes back to loading when the model lacks the
 * section. Dragging past an edge and travelling to a level take the same path, with isLoadFromMap
 * set so that the camera does not jump to the player's picture.
 */
#include "ormelin/map/section/SectionController.h"

#include "ormelin/data/Resource.h"
#include "ormelin/error/BrokenFileView.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/SectionPictures.h"
#include "ormelin/map/section/SectionUtil.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "velloqengine/file/JSONManager.h"

#include <fmt/core.h>

namespace ormelin {

namespace {

constexpr double PRELOAD_DELAY = 1;

} // namespace

void SectionController::loadSection(std::string_view sectionID, const Callback<>& callback,
                                    const DataCallback& dataCallback, bool recursive)
{
    const int section = toInt(sectionID);
    // A section that does not exist is passed over in silence, so neighbours can be asked for
    // without a check at either end of the map.
    if (!SectionUtil::exists(section)) {
        return;
    }
    JSONManager::getInstance().load(fmt::format("json/sections/section_{:02}.json", section),
                                    fmt::format("{}{}", Resource::SECTION, sectionID), callback, dataCallback);
    // The neighbours follow later, so they do not compete with the section asked for: section 7
    // brings 8 and then 6.
    if (recursive) {
        for (const int neighbour : {section + 1, section - 1}) {
            delayedCall(PRELOAD_DELAY, {this, [this, neighbour] { preload(neighbour); }});
        }
    }
}

void SectionController::preload(int section)
{
    try {
        loadSection(std::to_string(section));
    } catch (const FormatError& error) {
        // Said when the player comes to it.
        log::warning("[SectionController] {}", error.what());
    }
}

void SectionController::setData(const Value& data)
{
    const auto& levels = LevelController::getInstance().model;
    // Each button is tied to its level here, which is why the levels' data has to be set before
    // this; without a levels model the link is null.
    for (const auto& button : model->addSection(data)->vLevelButton) {
        button->levelModel = levels ? levels->getLevelModelByID(button->levelID) : nullptr;
    }
}

void SectionController::showSection(int section, int maxLevel, int prevLevel, bool shouldRelocate)
{
    const auto& screen = MapController::getInstance().screen;
    // The data already loaded stays in the model even if there is no map to show it on.
    if (!screen || !screen->sprite) {
        return;
    }
    if (!view) {
        view = std::make_shared<SectionsView>(screen->sprite);
    }
    const auto sectionModel = model->getSectionByID(std::to_string(section));
    if (!sectionModel) {
        // The load ends in this method again, by then with the section in the model. Whether the
        // camera moves is then up to isLoadFromMap, not to this call's shouldRelocate.
        loadAndShowSection(section, maxLevel, prevLevel);
        return;
    }
    view->showSection(*sectionModel, maxLevel);
    view->createUserPic(prevLevel);
    view->checkPosition();
    if (shouldRelocate) {
        // Needs the player's picture, so it comes after createUserPic.
        view->centerMapByUserPic(prevLevel);
    }
}

void SectionController::check(std::string_view key, const Value& data, int section)
{
    if (data["id"].toInt() != section || !data["levels"].isList()) {
        throw FormatError(fmt::format("the map's {} is missing, has another id or lists no levels", key));
    }
}

void SectionController::loadAndShowSection(int section, int maxLevel, int prevLevel, bool recursive)
{
    if (SectionUtil::exists(section)) {
        // Set before the load, as onLoaded is given only a key and data and reads the rest from
        // here. A section that does not exist leaves it unchanged.
        last_ = {section, maxLevel, prevLevel};
        // The other sections stay on the map.
        BrokenFileView::guard(BrokenFileView::Kind::game, [&] {
            loadSection(std::to_string(section), {}, {this, &SectionController::onLoaded}, recursive);
        });
    }
}

void SectionController::onLoaded(const std::string& key, const Value& data)
{
    check(key, data, last_.section);
    // The levels come first, so that no button is seen waiting for its level.
    LevelController::getInstance().setData(data["levels"]);
    setData(data);
    showSection(last_.section, last_.maxLevel, last_.prevLevel, !isLoadFromMap);
}

void SectionController::loadSectionAbove()
{
    // Set before the load starts, because onLoaded reads it.
    isLoadFromMap = true;
    loadAndShowSection(model->highestSection() + 1, last_.maxLevel, last_.prevLevel, true);
}

bool SectionController::loadSectionBelow()
{
    isLoadFromMap = true;
    const int below = last_.section - 1;
    loadAndShowSection(below, last_.maxLevel, last_.prevLevel, true);
    // Tells whether there is such a section, not whether it has loaded.
    return SectionUtil::exists(below);
}

void SectionController::moveToSection(int level)
{
    if (!view) {
        return;
    }
    // Each pass lowers last_.section by one, so the loop ends at the latest when no section is
    // left below, even if the level is never found.
    while (!view->placeOf(level) && loadSectionBelow()) {
    }
    view->moveCameraTo(level);
}

void SectionController::prepareVisit()
{
    if (const auto& map = MapController::getInstance().model) {
        const int current = toInt(map->currentSectionID());
        // The current section comes first, then the one above, then the one below: 4, 5, 3 for
        // section 4.
        SectionPictures::prepareAhead({current, current + 1, current - 1}, SectionsView::pictureWidth());
    }
}

void SectionController::destroy()
{
    // The view goes first, as its buttons were built from entries of the model that is cleaned
    // next.
    DestroyUtil::destroy(view);
    model->cleanSectionButNotCurrent(MapController::getInstance().model->currentSectionID());
    LevelController::getInstance().destroyDetail();
}

} // namespace ormelin
