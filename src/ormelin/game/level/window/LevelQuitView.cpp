/*
 * Asks for confirmation before leaving a level or the whole game, as `isQuitLevel` says. create()
 * lets one window open at a time, dims the screen and has build() follow a frame later. Cancel
 * goes straight to hide(), OK goes there by way of onOk(), and the end of the slide calls
 * destroy(). `unlocksMap_` decides whether the map is enabled again at that point.
 */
#include "ormelin/game/level/window/LevelQuitView.h"

#include "ormelin/data/Settings.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/host/Application.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"

namespace ormelin {

namespace {

constexpr double DESCRIPTION_DROP = 5;

} // namespace

void LevelQuitView::create(bool isQuitLevel)
{
    if (isOpen || (isQuitLevel && !LevelController::getInstance().canQuit())) {
        return;
    }
    isOpen = true;
    const auto window = std::make_shared<LevelQuitView>(isQuitLevel);
    // The local pointer ends with this method, so the window has to keep itself alive until it is
    // closed.
    window->keepAlive();
    MobileMapScreen::disable();
    window->dimmer_ = Dimmer::create(GpuGlobal::CONTAINER);
    window->dimmer_->fadeIn();
    // Not before the next frame, or the back key that opened it would also reach Cancel.
    delayedCall(Settings::TIME_STEP, {window.get(), &LevelQuitView::build});
}

void LevelQuitView::drawAhead()
{
    presentAhead(createArt(true));
}

ClipPtr LevelQuitView::createArt(bool isQuitLevel)
{
    auto art = vec::Clip::create("mcQuit");
    art->gotoAndStop(isQuitLevel ? "level" : "game");
    art->text("$title")->setText(LanguageData::localize(LanguageKey::QUIT_TITLE));
    art->text("$hint")->setText(LanguageData::localize(LanguageKey::QUIT_HINT));
    art->text("$hint")->setVisible(isQuitLevel);
    art->clip("$cancel")->text("$text")->setText(LanguageData::localize(LanguageKey::CANCEL));
    const auto description = art->text("$description");
    description->setText(LanguageData::localize(LanguageKey::QUIT));
    // Without the hint the description moves down by 5.
    description->setY(description->y() + (isQuitLevel ? 0 : DESCRIPTION_DROP));
    return art;
}

void LevelQuitView::build()
{
    MobileMapScreen::disable();
    present(createArt(isQuitLevel_), "LevelQuitView");
    addButton("$ok", {this, &LevelQuitView::onOk});
    addButton("$cancel", {this, &LevelQuitView::hide}, true);
}

void LevelQuitView::onOk()
{
    // Comes first, so the window leaves even when the quit is refused below.
    hide();
    LevelController& levels = LevelController::getInstance();
    // Checked again, since the level may have moved on while the window was open. On this return
    // `unlocksMap_` is unchanged, and the map can be enabled as after Cancel.
    if (isQuitLevel_ && !levels.canQuit()) {
        return;
    }
    // Still in time, although hide() was called above: destroy() reads it only when the slide has
    // ended.
    unlocksMap_ = false;
    EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::LOCK));
    if (isQuitLevel_) {
        levels.trackLevelQuit(levels.currentLevelID);
        // Set before continueGame(), so that it already holds while that runs.
        levels.isQuit = true;
        levels.continueGame(false, true);
    } else {
        Application::instance().setKeepsAwake(false);
        Application::instance().exit();
    }
}

void LevelQuitView::hide()
{
    dimmer_->fadeOut();
    // Released before the slide, or a second tap on OK during it would run onOk() again.
    releaseButtons();
    Tween::to(this, content, SLIDE_SECONDS)
        .y(StageUtil::STAGE_HEIGHT)
        .ease(ease::elasticIn(1))
        .onComplete({this, &LevelQuitView::destroy});
}

void LevelQuitView::destroy()
{
    // Cleared only here, so no second window opens while this one is sliding out.
    isOpen = false;
    DestroyUtil::destroy(dimmer_);
    remove();
    if (unlocksMap_) {
        MobileMapScreen::enable();
    }
}

} // namespace ormelin
