/*
 * Builds the views of the map's sections, stacks them upwards and ties the player's picture and
 * the camera to the level buttons. Sections arrive one at a time through showSection, and
 * checkPosition then places them, trying again while a number in between is missing. Places are
 * worked out from the buttons when they are needed, so a step that depends on a section not yet
 * shown either waits on a timer or does nothing. The delayed steps are bound to this view, and
 * destroy drops them before it clears what they use.
 */
#include "ormelin/map/section/SectionsView.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendPassPointsView.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/LevelDetailEvent.h"
#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/camera/MapCameraEvent.h"
#include "ormelin/map/camera/MobileMapCamera.h"
#include "ormelin/map/camera/RestingAim.h"
#include "ormelin/map/section/MobileSectionView.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionPictures.h"
#include "ormelin/map/section/SectionUtil.h"
#include "ormelin/map/section/level/MobileLevelButtonView.h"
#include "ormelin/map/section/level/MobileLevelUserPicView.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double STACKING_RETRY = 1.0 / 30;
constexpr double PICTURE_RETRY = 0.1;
constexpr double ARRIVAL_DELAY = 1;
// A tenth of a second after ARRIVAL_DELAY, so that the camera has been sent to the level before
// its detail opens.
constexpr double NEXT_DETAIL_DELAY = 1.1;

// How far the player's picture stands below the upper quarter of a button, in art units.
constexpr double PICTURE_DROP = 17;

// The strokes of a drag follow each other closely, and the pictures stay ready between them.
constexpr double REST_SECONDS = 3;

// Winning the last level makes the highest level one that has no button.
int onMap(int level)
{
    return std::min(level, LevelData::MAX_LEVEL);
}

} // namespace

SectionsView::SectionsView(SpritePtr map)
    : map_(std::move(map)), pictures_(std::make_unique<SectionPictures>(pictureWidth()))
{
}

int SectionsView::pictureWidth()
{
    return toInt(std::ceil(MobileSectionView::PICTURE_WIDTH * BitmapDataUtil::SCALE));
}

SectionsView::~SectionsView() = default;

void SectionsView::setDragged(bool dragged)
{
    // A new stroke within the rest period stops the pending release, which would otherwise come in
    // the middle of the drag.
    rest_.cancel();
    if (dragged) {
        pictures_->setDragged(true);
    } else {
        rest_ = delayedCall(REST_SECONDS, {this, [this] { pictures_->setDragged(false); }});
    }
}

void SectionsView::showSection(const SectionModel& model, int maxLevel)
{
    const int id = toInt(model.id);
    if (dSection_.contains(id)) {
        return;
    }
    // checkPosition reads this to tell whether the new section went in below others.
    lastShown_ = id;
    dSection_.emplace(id, std::make_unique<MobileSectionView>(*map_, model, maxLevel, streamer_, *pictures_));
    if (FriendsController::getInstance().model) {
        dSection_[id]->refreshFriends();
    }

    // An arrow may reach over the buttons of the section above its own.
    for (auto section = dSection_.rbegin(); section != dSection_.rend(); ++section) {
        // Going from the highest down leaves the lowest section in front: with 1, 2 and 3 shown, 3
        // is raised first and 1 last.
        section->second->bringToFront();
    }
}

void SectionsView::createUserPic(int prevLevel)
{
    if (userPic) {
        userPic->refreshUserIndex();
        return;
    }
    userPic = MobileLevelUserPicView::create(map_, UserDataController::profile().pic);
    // The picture has to exist before placeOf is asked, since its own size enters into the place.
    // A level without a button puts it at the origin for now.
    userPic->image->setPosition(placeOf(onMap(prevLevel)).value_or(Point{}));
}

void SectionsView::checkPosition()
{
    if (dSection_.empty()) {
        return;
    }
    if (!stack()) {
        delayedCall(STACKING_RETRY, {this, &SectionsView::checkPosition});
        return;
    }
    // Stacking starts at the bottom, so a section added below pushes the others up by its height.
    // With sections 1000 high, adding 2 under 3 moves 3 up by 1000, and the map goes down by 1000
    // to make up for it. A new highest section moves nothing. The exchange resets the mark, so
    // that a later call does not shift the map again.
    const auto added = dSection_.find(std::exchange(lastShown_, 0));
    if (added != dSection_.end() && added->first != dSection_.rbegin()->first) {
        map_->setY(map_->y() + added->second->height());
    }
    refreshUserPicPosition(onMap(UserDataController::profile().maxLevel()), false);
}

// False when it came to a gap.
bool SectionsView::stack()
{
    // The numbers must follow on from the lowest: with 3 and 5 shown, 4 is expected where 5 comes,
    // and the stacking stops. The caller makes sure that there is at least one section.
    int expected = dSection_.begin()->first;
    int top = StageUtil::STAGE_HEIGHT;
    for (const auto& [id, section] : dSection_) {
        if (id != expected++) {
            return false;
        }
        // The lowest section ends at the bottom edge of the stage, and each next one ends where
        // the one before it begins, so the positions soon turn negative.
        top -= section->height();
        section->setY(top);
    }
    return true;
}

void SectionsView::centerMapByUserPic(int prevLevel)
{
    const int maxLevel = onMap(UserDataController::profile().maxLevel());
    moveCameraTo(onMap(prevLevel));
    // When this shows that a friend was passed, neither the arrival nor the move to the next level
    // follows.
    if (const auto& played = LevelController::getInstance().currLevelModel;
        played && FriendPassPointsView::showIfPassed(*played)) {
        return;
    }
    if (maxLevel > prevLevel) {
        arriveAtNewLevel(maxLevel, prevLevel);
    } else {
        moveOnToNextLevel(maxLevel);
    }
}

void SectionsView::arriveAtNewLevel(int maxLevel, int prevLevel)
{
    // Only a step of one level is played as a glide. From 5 to 6 the picture is first set beside
    // the profile's previous level, with the camera left alone, and glides a second later. From 5
    // to 8 it is simply placed at 8.
    const bool glides = maxLevel == prevLevel + 1;
    if (glides) {
        refreshUserPicPosition(onMap(UserDataController::profile().prevLevel()), false, false);
    }
    delayedCall(ARRIVAL_DELAY, {this, [this, maxLevel, glides] { refreshUserPicPosition(maxLevel, glides); }});
}

void SectionsView::moveOnToNextLevel(int maxLevel)
{
    const LevelController& levels = LevelController::getInstance();
    // No new level was reached, so the one after the level just played is offered. After replaying
    // 4 with 9 as the highest, that is 5; after 9 it would be 10, which is not open, and nothing
    // happens. It also takes a level played and at least one win.
    const int next = toInt(levels.currentLevelID) + 1;
    if (!levels.currLevelModel || UserDataController::profile().wins <= 0 || next > maxLevel) {
        return;
    }
    const auto openDetail = [next] {
        SoundController::getInstance().playSoundFX("sClick");
        EventBroadcaster::broadcastEvent(LevelDetailEvent(LevelDetailEvent::SHOW, std::to_string(next)));
    };
    delayedCall(ARRIVAL_DELAY, {this, [next] { SectionController::getInstance().moveToSection(next); }});
    delayedCall(NEXT_DETAIL_DELAY, {this, openDetail});
}

void SectionsView::refreshUserPicPosition(int level, bool tween, bool refreshMap)
{
    // There is no place until the level's section is shown, so the same request is repeated until
    // there is.
    const std::optional<Point> place = placeOf(level);
    if (!place) {
        delayedCall(PICTURE_RETRY, {this, [=, this] { refreshUserPicPosition(level, tween, refreshMap); }});
        return;
    }
    // Without a picture placeOf gives only the origin, which must not be used as a position or an
    // aim.
    if (!userPic) {
        return;
    }

    const UserDataModel& profile = UserDataController::profile();
    // Both levels are capped before they are compared: once the last level is won, the two can
    // fall on the same button, and there is no way to glide.
    const bool glides = tween && onMap(profile.maxLevel()) != onMap(profile.prevLevel());
    // The button is there, because placeOf has just found it. A glide is given onClick and not
    // onTap, so that the level's detail does not depend on the map standing still.
    userPic->refreshPosition(*place,
                             glides ? Callback<>{getButton(level).get(), &MobileLevelButtonView::onClick} : nullptr);
    if (refreshMap && !SectionController::getInstance().isLoadFromMap) {
        moveCameraTo(level, glides);
    }
}

void SectionsView::moveCameraTo(int level, bool tween)
{
    EventBroadcaster::broadcastEvent(MapCameraEvent(MapCameraEvent::REFRESH_POSITION, restingAim(level), tween));
}

// The camera brings the aim to the middle of the screen.
std::optional<Point> SectionsView::restingAim(int level) const
{
    const std::optional<Point> aim = placeOf(level);
    const std::optional<Rect> own = boundsOf(level);
    const auto& screen = MapController::getInstance().screen;
    // Without a screen or a camera the resting position cannot be worked out, and the plain place
    // has to do.
    if (!aim || !own || !screen || !screen->camera) {
        return aim;
    }
    RestingAim::Scene scene{.position = screen->camera->getFinalPosition(*aim),
                            .own = *own,
                            .map = map_->localBounds(),
                            .screen = {double(StageUtil::STAGE_WIDTH), double(StageUtil::STAGE_HEIGHT)}};
    // The buttons' bounds are global, while the scene is described in the map's coordinates.
    const Matrix toMap = map_->globalMatrix().inverted();
    for (const auto& [id, section] : dSection_) {
        for (const auto& button : section->vLevelButton) {
            scene.buttons.push_back(toMap.apply(button->button->globalBounds()));
        }
    }
    // The aim moves against the map: if the map is to rest 20 higher than it would, the aim is set
    // 20 further down.
    return *aim + (scene.position - RestingAim::of(scene));
}

std::shared_ptr<MobileLevelButtonView> SectionsView::getButton(int level) const
{
    const auto section = dSection_.find(SectionUtil::getSectionByLevel(level));
    // The level has to be checked too: integer division puts level 0 in section 1, where its index
    // would be -1. Level 23 is in section 3 at index 2. A section with fewer buttons than that
    // makes at() throw.
    if (level < 1 || section == dSection_.end()) {
        return nullptr;
    }
    return section->second->vLevelButton.at(SectionUtil::getVectorIDByLevel(level));
}

std::optional<Point> SectionsView::placeOf(int level) const
{
    const auto view = getButton(level);
    if (!view) {
        return std::nullopt;
    }
    if (!userPic) {
        return Point{};
    }
    const Rect button = view->button->bounds();
    const Rect picture = userPic->image->bounds();
    // The button's bounds are relative to its section, so the section's height on the map is added
    // below. Sideways the picture ends one pixel before the button: for a button at 200 and a
    // picture 40 wide, x is 159.
    const double middle = button.y + PICTURE_DROP * BitmapDataUtil::SCALE + toInt(button.height / 4);
    const double sectionY = dSection_.at(SectionUtil::getSectionByLevel(level))->y();
    return Point{button.x - (picture.width + 1), sectionY + middle - toInt(picture.height / 2)};
}

std::optional<Rect> SectionsView::boundsOf(int level) const
{
    const auto view = getButton(level);
    return view ? std::optional(map_->globalMatrix().inverted().apply(view->button->globalBounds())) : std::nullopt;
}

std::optional<Rect> SectionsView::firstButtonBounds(int section) const
{
    // For section 3 this is level 21.
    const auto first = getButton((section - 1) * SectionUtil::LEVELS_BY_SECTION + 1);
    return first ? std::optional(first->button->bounds()) : std::nullopt;
}

void SectionsView::refreshAllLevelButtonFriends()
{
    for (const auto& [id, section] : dSection_) {
        section->refreshFriends();
    }
}

void SectionsView::refreshIndexOfButtonWithArrow()
{
    // The highest level is not capped here. Past the last level there is no button to find, and no
    // arrow.
    if (const auto newest = getButton(UserDataController::profile().maxLevel())) {
        newest->addArrow();
    }
}

void SectionsView::destroy()
{
    dropCallbacks();
    dSection_.clear();
    DestroyUtil::destroy(userPic);
}

} // namespace ormelin
