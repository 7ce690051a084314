/*
 * Shows a lesson one step at a time. create() builds the screen of the current step, while reset()
 * takes it down and moves the counter on without showing the next, which needs another create().
 * Both, and destroy(), go through takeDown(), which also calls the subclass's clear() to undo what
 * its arrange() added. The overlay and what is lifted above it lie on the container layer, the
 * mascot's panel on the front layer.
 */
#include "ormelin/game/tutorial/level/MobileTutorialLevel.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/display/OpenWindows.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/level/view/MobilePieceSpot.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/game/tutorial/level/LessonMascot.h"
#include "ormelin/game/tutorial/level/MobileTutorialAnimationUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

#include <algorithm>

namespace ormelin {

namespace {

using Kind = LessonStep::Kind;

constexpr double DARKNESS = 0.6;
constexpr double PANEL_SCALE = 1.1;
constexpr Point MASCOT_POSITION{2, 3};
constexpr double MASCOT_FRAME_RATE = 30;
// Once the step's panel has slid in.
constexpr double NEXT_MASCOT_DELAY = 1;

double panelScale()
{
    return LevelData::SCALE * PANEL_SCALE;
}

void showSettingsButton(bool isShown)
{
    if (const auto& topBar = UserInterfaceController::getInstance().view) {
        topBar->mobileSettingsButton->setVisible(isShown && topBar->isSettingsOffered());
    }
}

void liftAllTiles(const LevelView& view)
{
    std::ranges::for_each(view.vPieces, &PieceView::setIndex);
    std::ranges::for_each(view.vPiecesExtra, &PieceView::setIndex);
}

// One tile for each letter that is wanted, and every blank.
void liftWantedTiles(const LevelView& view, const LessonStep& step)
{
    // A list of its own, from which each claimed letter is struck. If the step wants one A and the
    // hand holds two, only the first is lifted and the other stays under the overlay.
    auto wanted = step.placements();
    for (const PiecePtr& tile : view.vPieces) {
        const auto claim = std::ranges::find(wanted, tile->letter, &LessonStep::Placement::handLetter);
        if (claim != wanted.end()) {
            wanted.erase(claim);
        } else if (!tile->isJoker) {
            continue;
        }
        tile->setIndex();
    }
}

std::vector<LessonHand::Drag> planDrags(const LevelView& view, const LessonStep& step)
{
    // Turns a top left corner into a centre: a side of 60 adds 30 both ways.
    const auto half = [](int side) { return Point{side / 2.0, side / 2.0}; };
    std::vector<LessonHand::Drag> drags;
    for (const auto& wanted : step.placements()) {
        const auto tile = std::ranges::find(view.vPieces, wanted.handLetter(), &PieceModel::letter);
        // A letter that is not in the hand gives no drag. If none is found the list stays empty
        // and the hand does not appear.
        if (tile != view.vPieces.end()) {
            // From its slot, since the tile itself may still be dropping in.
            const Point cell = view.grid->positionOf(wanted.cell) + half(LevelData::SCALE_GRID);
            drags.push_back({view.slotPosition((*tile)->firstGrid.x) + half(LevelData::SCALE_NORMAL),
                             view.grid->sprite->localToGlobal(cell)});
        }
    }
    return drags;
}

// Both cell and letter must agree, so a wrong tile on a marked cell does not count.
bool isCovered(const PiecePtr& target)
{
    const auto& view = LevelController::getInstance().view;
    return view && std::ranges::any_of(view->vPiecesGrid, [&](const PiecePtr& tile) {
               return tile->grid == target->grid && tile->letter == target->letter;
           });
}

} // namespace

void MobileTutorialLevel::create()
{
    const auto view = LevelController::getInstance().view;
    const LessonStep* step = script_.step(current);
    if (!view || !step || isStepShown()) {
        return;
    }
    // No panel is shown here, but an overlay may be: PlayLesson leaves one up between steps. It
    // has to go before lock() makes another.
    takeDown();
    if (step->kind == Kind::end) {
        // The controller may let go of this lesson here, so nothing of it is used afterwards.
        TutorialController::getInstance().destroy();
        return;
    }
    // Must precede all lifting, since only what is raised after the overlay was added comes to lie
    // above it.
    lock();
    if (step->kind == Kind::letters) {
        view->grid->mask->bringToFront();
        createTargets(*view, *step);
        hand_.start(planDrags(*view, *step));
    }
    // A button step lifts every tile; the other kinds lift just those that the step's word needs.
    step->kind == Kind::button ? liftAllTiles(*view) : liftWantedTiles(*view, *step);
    arrange(*view);
    createMico(step->text);
    if (const LessonStep* next = script_.step(current + 1); next && next->kind != Kind::end) {
        // Scheduled after createMico() has taken this step's frames, because drawing ahead
        // replaces whatever the slot holds. It belongs to step_, so taking the step down cancels
        // it.
        delayedCall(NEXT_MASCOT_DELAY, {&step_, [step = current + 1] { drawAhead(step); }});
    }
}

void MobileTutorialLevel::drawAhead(int step)
{
    LessonMascot::drawAhead(step, panelScale());
}

void MobileTutorialLevel::reset()
{
    takeDown();
    // The counter moves on even though nothing is shown yet. Running past the last step ends the
    // tutorial.
    if (!script_.step(++current)) {
        TutorialController::getInstance().destroy();
    }
}

// Where the drops are free the word can be laid anywhere, but only on its marks can it be played and built upon.
bool MobileTutorialLevel::checkWord(const std::vector<std::string>& words) const
{
    const LessonStep* step = script_.step(current);
    // The step's word has to be among the words of the move, which may include others. Without
    // marks the second test holds by itself and the word alone decides.
    return step && std::ranges::count(words, step->word()) > 0 && std::ranges::all_of(targets_, isCovered);
}

void MobileTutorialLevel::destroy()
{
    dropCallbacks();
    takeDown();
    LessonMascot::forget();
}

// Also runs when no step is shown, as on the first create(), so every part, a subclass's clear()
// included, must cope with having nothing to remove.
void MobileTutorialLevel::takeDown()
{
    // First, so that nothing scheduled by the step can act on a screen that is being taken apart.
    step_.dropCallbacks();
    hand_.destroy();
    std::ranges::for_each(std::exchange(targets_, {}), &PieceView::destroy);
    DestroyUtil::remove(panel_);
    unlock();
    clear();

    // The lifted bar has come to lie over the powers button.
    const auto& view = LevelController::getInstance().view;
    if (std::exchange(isBarLifted_, false) && view && view->actions->powersButton) {
        view->actions->powersButton->bringToFront();
    }
}

void MobileTutorialLevel::lock()
{
    showSettingsButton(false);
    overlay_ = Dimmer::create(GpuGlobal::CONTAINER, DARKNESS);
    overlay_->sheet->setName("LessonOverlayView");
    OpenWindows::changed().add({this, &MobileTutorialLevel::refreshCover});
    // A window may be open already, and the signal reports only later changes.
    refreshCover();
}

void MobileTutorialLevel::unlock()
{
    if (overlay_) {
        DestroyUtil::destroy(overlay_);
        // Has to follow the removal: without an overlay nothing counts as covered, so the cover
        // goes too.
        refreshCover();
        showSettingsButton(true);
    }
}

void MobileTutorialLevel::refreshCover()
{
    // Overlay and cover are never visible together, or the level would be darkened twice. When
    // another window opens over the first, the existing cover is kept.
    const bool isCovered = overlay_ && OpenWindows::any();
    if (overlay_) {
        overlay_->sheet->setVisible(!isCovered);
    }
    if (panel_) {
        panel_->setVisible(!isCovered);
    }
    if (!isCovered) {
        DestroyUtil::destroy(cover_);
    } else if (!cover_) {
        // Beneath every window on the front layer, and above all that the level screen's layer may raise.
        cover_ = Dimmer::create(GpuGlobal::FRONT, DARKNESS);
        GpuGlobal::FRONT->addChildAt(cover_->sheet, 0);
    }
}

// The order is the stacking: the bar first, then the spots and the tiles that lie on it, and the
// board last. Raising the bar later would hide the tiles.
void MobileTutorialLevel::liftTable(LevelView& view)
{
    isBarLifted_ = true;
    view.actions->sprite->bringToFront();
    std::ranges::for_each(view.vSpot, &MobilePieceSpot::setIndex);
    liftAllTiles(view);
    view.grid->mask->bringToFront();
}

void MobileTutorialLevel::createTargets(LevelView& view, const LessonStep& step)
{
    for (const auto& wanted : step.placements()) {
        const PiecePtr& target = targets_.emplace_back(PieceView::create(wanted.letter));
        // Cell and letter are what isCovered() later compares with the tiles on the board.
        target->grid = wanted.cell;
        target->isGrid = true;
        target->makeTutorial();
        target->refreshSize(LevelData::SCALE_GRID, false);
        target->refreshMobileParent(view.grid->sprite);
        target->piece->setPosition(view.grid->positionOf(wanted.cell));
        // A mark only shows where to drop, and must not catch touches meant for the board.
        target->piece->setTouchable(false);
    }
}

void MobileTutorialLevel::createMico(LessonStep::Text text)
{
    const double scale = panelScale();
    const auto art = vec::Clip::create(LessonMascot::ART);
    art->text("$text")->setHtmlText(LanguageData::DATA->getTutorial(text.tutorial, text.step));
    // Takes the poses out of the art, so it must run before the art is rasterised below. Otherwise
    // the picture would contain a second, motionless mascot.
    const auto mascot = LessonMascot::create(*art, current, scale, MASCOT_FRAME_RATE);
    // MobileTutorialAnimationUtil picks the frames by hand, so the clip must not play on its own.
    mascot->stop();
    mascot->setPosition(MASCOT_POSITION);

    panel_ = gpu::Sprite::create();
    panel_->setName("LessonPanelView");
    // It overlaps the board, whose tiles must stay within reach.
    panel_->setTouchable(false);
    panel_->addChild(ImageUtil::getImageAndAplyScaleToDisplay(*art, scale));
    panel_->addChild(mascot);
    // Set before the slide starts, as the slide ends at this place. The top is a share of the
    // stage height: 0.25 of 1000 is 250.
    panel_->setPosition(halfOf(StageUtil::STAGE_WIDTH) - toInt(panel_->width() / 2),
                        toInt(StageUtil::STAGE_HEIGHT * script_.panelTop));
    GpuGlobal::FRONT->addChild(panel_);
    MobileTutorialAnimationUtil::start(panel_, mascot);
    // With a window already open, the new panel is hidden at once.
    refreshCover();
}

} // namespace ormelin
