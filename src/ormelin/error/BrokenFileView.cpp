/*
 * Turns faults in the game's files into a single box with one way out. guard() runs a step through
 * faultOf(), which makes text of the exceptions it knows, and passes that text to create(), which
 * reports it and opens the box. The static isCreated is shared by all instances: create() sets it
 * and the callback in leave() clears it, so a fault that comes in between is reported but opens no
 * second box.
 */
#include "ormelin/error/BrokenFileView.h"

#include "ormelin/data/Screen.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/util/StageUtil.h"
#include "platform/host/Application.h"
#include "platform/storage/Database.h"
#include "platform/vector/Clip.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

constexpr std::string_view CLIP = "mcBrokenFile";

// False while the game is starting.
bool hasMapScreen()
{
    return ScreenManager::getInstance().getScreenById(Screen::MAP) != nullptr;
}

} // namespace

void BrokenFileView::create(Kind kind, std::string_view fault)
{
    // The error tracker hears of the damaged file; the player is not left waiting for it.
    reportError(fault);
    // The flag is set before show() runs, so a fault met while the box is being built cannot start
    // another.
    if (!std::exchange(isCreated, true)) {
        std::make_shared<BrokenFileView>()->show(kind);
    }
}

bool BrokenFileView::guard(Kind kind, const std::function<void()>& step)
{
    const auto fault = faultOf(step);
    if (fault) {
        create(kind, *fault);
    }
    return !fault;
}

// Exceptions of other types pass through, and so leave guard() too. What the step did before it
// threw is not undone here.
std::optional<std::string> BrokenFileView::faultOf(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const FormatError& error) {
        return error.what();
    } catch (const vec::MissingArt& error) {
        return error.what();
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

void BrokenFileView::show(Kind kind)
{
    // The flow that ends here may have raised the busy view.
    DataLoaderEvent::lower();

    const bool hasMap = hasMapScreen();
    // Leaving a level for the map shows the loading screen.
    GameLoaderView::drawAhead();
    open(CLIP, "BrokenFileView", Dimmer::USUAL_DARKNESS);
    content->text("$title")->setText(LanguageData::localize(LanguageKey::DAMAGED_FILE_ORM));
    // The kind of fault changes only this description; the button depends on whether there is a
    // map.
    content->text("$description")
        ->setHtmlText(LanguageData::localize(kind == Kind::level ? LanguageKey::DAMAGED_LEVEL_ORM
                                                                 : LanguageKey::DAMAGED_GAME_ORM));
    addButton("$cancel", LanguageData::localize(hasMap ? LanguageKey::BACK_TO_MAP_ORM : LanguageKey::CLOSE_GAME_ORM),
              {this, &BrokenFileView::leave});
}

void BrokenFileView::leave()
{
    close(Exit::slide, {this, [] {
                            // Cleared before the way out is taken, so that a fault met on the way
                            // to the map can open a box of its own.
                            isCreated = false;
                            const std::string screen = ScreenManager::getInstance().getCurrentScreenId();
                            if (!hasMapScreen()) {
                                Application::instance().exit();
                            } else if (screen == Screen::MAP) {
                                // The map is the current screen already, so no change of screen is
                                // sent.
                                MobileMapScreen::enable();
                            } else {
                                // The loader goes up before the event is sent, so that it is there
                                // during the change, and is not made twice if one is on.
                                if (!GameLoaderView::isOn) {
                                    GameLoaderView::create(*StageUtil::STAGE);
                                }
                                EventBroadcaster::broadcastEvent(ScreenEvent(ScreenEvent::CHANGE_SCREEN, Screen::MAP));
                            }
                        }});
}

} // namespace ormelin
