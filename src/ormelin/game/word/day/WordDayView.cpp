/*
 * Fills the window's clip with texts and letter tiles, then presents it and connects the continue
 * button. Closing gives the map back its input and makes the controller let go of the view, so
 * that it can be opened again.
 */
#include "ormelin/game/word/day/WordDayView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/word/day/WordDayController.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double TILE_PITCH = 47;
constexpr double ROW_SCALE = 0.8;
constexpr double ROW_Y = 205;
constexpr double ROW_MARGIN = 20;

void addWord(vec::Clip& window, std::string_view word)
{
    const auto row = vec::Container::create();
    for (const std::string& letter : text::characters(word)) {
        const auto tile = vec::Clip::create("mcWordDayTile");
        tile->text("$text")->setText(letter);
        // Counted before the tile is added, so the tiles stand at 0, 47, 94 and so on.
        tile->setX(TILE_PITCH * row->numChildren());
        row->addChild(tile);
    }
    const Rect frame = window.child("$frame")->bounds();
    // Long words shrink to fit, short ones stay at 0.8. In a frame 300 wide, 280 are usable: a row
    // of 500 gets 0.56, a row of 200 keeps 0.8.
    row->setScale(std::min(ROW_SCALE, (frame.width - ROW_MARGIN) / row->width()));
    // Uses the width after scaling, so the scale has to be set first.
    row->setPosition(frame.center().x - row->width() / 2, ROW_Y);
    window.addChild(row);
}

} // namespace

void WordDayView::show(const WordDayModel& model)
{
    const auto clip = vec::Clip::create("mcWordDay");
    clip->text("$title")->setText(LanguageData::localize(LanguageKey::WORD_OF_THE_DAY));
    clip->text("$subtitle")->setHtmlText(LanguageData::localize(LanguageKey::NEW_WORDS_EVERY_DAY));
    clip->text("$prize")->setText(fmt::format("{} {}", model.prize(), LanguageData::localize(LanguageKey::BARS)));
    clip->clip("$continue")->text("$text")->setText(LanguageData::localize(LanguageKey::TO_CONTINUE));
    clip->clip("$frame")->gotoAndStop(model.received ? 2 : 1);
    clip->child("$tick")->setVisible(model.received);
    addWord(*clip, model.word);

    lockAndDim();
    present(clip, LevelData::SCALE, UserInterfaceController::getInstance().barHeight());
    gpuObject->getButton("$continue")->addEvent({this, &WordDayView::hide}, true);
}

void WordDayView::destroy()
{
    if (!isDestroyed()) {
        // The controller's reference may be the last one, so this one keeps the view alive until
        // the method returns. The check above stops a second pass if destroyView() calls back
        // here.
        const auto self = sharedFrom(this);
        BasicWindow::destroy();
        MobileMapScreen::enable();
        WordDayController::getInstance().destroyView();
    }
}

} // namespace ormelin
