/*
 * Builds the screen of one level, holds its tiles and takes it down again. Pictures can be drawn
 * ahead on separate frames; the build then creates the board, places everything, and adds the
 * actions, the slots and the first hand. The helper objects work on this view's tile lists, and
 * the click handlers just pass on to them. The board list ends with the tiles of the open move,
 * and a stored count marks where they begin; that count decides which button shows and how the
 * board zooms. Leaving first drops pending callbacks, then slides out, then destroys.
 */
#include "ormelin/game/level/LevelView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/game/level/LevelMaker.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/flow/SeventhSlot.h"
#include "ormelin/game/level/goal/LevelGoal.h"
#include "ormelin/game/level/mechanics/LevelNinjaUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/play/EndBonus.h"
#include "ormelin/game/level/play/HandDealer.h"
#include "ormelin/game/level/play/HintArrow.h"
#include "ormelin/game/level/play/LevelTurn.h"
#include "ormelin/game/level/play/TileDrop.h"
#include "ormelin/game/level/play/Unlocks.h"
#include "ormelin/game/level/result/LevelResultWinView.h"
#include "ormelin/game/level/rules/LevelPieceUtil.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/level/view/BoardPicture.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/game/level/view/MobilePieceSpot.h"
#include "ormelin/game/level/view/PieceFrogController.h"
#include "ormelin/game/level/window/LevelQuitView.h"
#include "ormelin/game/level/window/LevelWrongWordView.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/share/LongestWordController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Container.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/utils/NumberUtil.h"

#include <algorithm>

namespace ormelin {

namespace {

// This many places are laid out even when the hand is smaller.
constexpr int SLOTS = 7;
constexpr double GOAL_DELAY = 1;
constexpr double OWLS_DELAY = 2;
constexpr double ZOOM_DELAY = 0.1;
constexpr double SLIDE_OUT_TIME = 1;
// Well within the shortest time that the loading screen shows before a level is built.
constexpr double PREPARE_STEP = 0.1;

} // namespace

std::shared_ptr<LevelView> LevelView::create(std::shared_ptr<LevelModel> level)
{
    // The view is owned by a shared pointer before it is built; hide() later relies on such
    // ownership to keep the view alive while it slides out.
    auto view = std::make_shared<LevelView>(std::move(level));
    view->build();
    return view;
}

void LevelView::prepare(const std::shared_ptr<LevelModel>& level)
{
    // The first level after a launch has no powers yet, and the powers drawn ahead would show none.
    PowersController::getInstance().setPowers();
    // No view exists yet, so the program owns these calls. Each one that needs the level captures
    // its shared pointer by value, which keeps the level alive until the call has run.
    delayedCall(PREPARE_STEP, {programOwner(), [level] { BoardPicture::prepare(*level); }});
    delayedCall(1.5 * PREPARE_STEP, {programOwner(), [level] { MobileLevelActionsView::prepare(*level, false); }});
    delayedCall(2 * PREPARE_STEP, {programOwner(), [level] { MobileLevelActionsView::prepare(*level, true); }});
    delayedCall(2.5 * PREPARE_STEP, {programOwner(), [level] { MobileLevelDataView::prepare(level); }});
    // The windows of the level, whose art is drawn on another thread, on frames of their own.
    delayedCall(3.5 * PREPARE_STEP, {programOwner(), [level] { LevelGoal::drawAhead(*level); }});
    delayedCall(4 * PREPARE_STEP, {programOwner(), [] {
                                       LevelWrongWordView::drawAhead();
                                       LevelQuitView::drawAhead();
                                   }});
    delayedCall(4.5 * PREPARE_STEP, {programOwner(), [] { LevelResultWinView::drawAhead(); }});
    // Runs before the windows above despite its place here: at 0.3 seconds, between the goal panel
    // at 0.25 and the goal window at 0.35.
    delayedCall(3 * PREPARE_STEP, {programOwner(), [level] { PowersController::getInstance().prepare(*level); }});
    delayedCall(3.25 * PREPARE_STEP, {programOwner(), [level] { LevelGridView::prepare(*level); }});
}

void LevelView::prepareBuild(const std::shared_ptr<LevelModel>& level, double seconds)
{
    // Four steps in five parts leave the last part free. For 1 second they run at 0.2, 0.4, 0.6
    // and 0.8.
    const double step = seconds / 5;
    delayedCall(step, {programOwner(), [level] { BoardPicture::prepare(*level); }});
    delayedCall(2 * step, {programOwner(), [level] { MobileLevelActionsView::prepare(*level, false); }});
    delayedCall(3 * step, {programOwner(), [level] { MobileLevelActionsView::prepare(*level, true); }});
    delayedCall(4 * step, {programOwner(), [level] { MobileLevelDataView::prepare(level); }});
}

// The helpers receive this view while it is still being constructed. They are declared after the
// level and the tile lists, so those members already exist; the level maker and the zoom flag do
// not yet.
LevelView::LevelView(std::shared_ptr<LevelModel> level)
    : levelModel(std::move(level)), dealer_(std::make_unique<HandDealer>(*this)),
      drop_(std::make_unique<TileDrop>(*this)), turns_(std::make_unique<LevelTurn>(*this)),
      arrow_(std::make_unique<HintArrow>(*this)), bonus_(std::make_unique<EndBonus>(*this))
{
}

// Defined here because the header just forward-declares the helpers, and a unique_ptr needs the
// complete type to delete its object.
LevelView::~LevelView() = default;

void LevelView::build()
{
    // Comes first because the slots created further down compare themselves with this hand size.
    LevelData::TOTAL_PIECES_HAND = SeventhSlot::handSize();
    // A replay of the same model starts with full counters again, as the earlier play may have
    // used them up.
    levelModel->currentIlusion = levelModel->maxIlusion;
    levelModel->currentBomb = levelModel->maxBomb;
    LevelWordUtil::reset();

    grid = std::make_shared<MobileLevelGridView>(vec::Container::create());
    vPiecesGrid = grid->createGrid(levelModel);
    LevelNinjaUtil::create(vPiecesGrid, *levelModel, *grid);
    // Needs the grid's size, and sets the gap and start position from which createActions() places
    // the slots. It has to stay between the two.
    layOut();

    // Makes the open move empty at the start. With 12 layout tiles the count is 12; once two more
    // are put down, 14 - 12 = 2 tiles are open.
    lastPiecesGridLenght = static_cast<int>(vPiecesGrid.size());
    if (!vPiecesGrid.empty()) {
        // The words of the layout are not played words: they turn gold with the first move.
        LevelWordUtil::checkWord(Board(*levelModel, vPiecesGrid), false);
    }
    levelMaker_ = std::make_shared<LevelMaker>(levelModel);
    levelMaker_->createLevel();
    // The controller appears after a delay, so until then the pointer is null, even on a level
    // that has frogs.
    if (levelModel->frogs > 0) {
        delayedCall(OWLS_DELAY, {this, [this] { frog = std::make_shared<PieceFrogController>(levelModel); }});
    }

    PowersController::getInstance().setPowers();
    createActions();
    createPieces();
    delayedCall(GOAL_DELAY, {this, &LevelView::createLevelGoal});
    trackTurn();
}

void LevelView::layOut()
{
    const int width = StageUtil::STAGE_WIDTH;
    const int height = StageUtil::STAGE_HEIGHT;
    const int tile = LevelData::SCALE_NORMAL;
    const int cell = LevelData::SCALE_GRID;

    // An eighth of a tile: tiles of 80 get a gap of 10 and so a pitch of 90.
    space = 5.0 * tile / 40;
    if (Unlocks::has(Unlocks::BONUS_STACK)) {
        // The bonus stack takes one more place to the left of the hand, so the row is eight
        // pitches wide and the first hand slot starts one pitch in.
        const int rowWidth = static_cast<int>(slotPitch() * (SLOTS + 1));
        PIECE_START_X = static_cast<int>(14 * LevelData::SCALE + slotPitch() + halfOf(width) - halfOf(rowWidth));
    } else {
        // Half a gap is added because seven pitches include a gap after the last tile. On a width
        // of 1000 with tiles of 80, the start is 5 + 500 - 315 = 190 and the last tile ends at
        // 810, equally far from both edges.
        PIECE_START_X = static_cast<int>(space / 2 + halfOf(width) - slotPitch() * SLOTS / 2);
    }

    // The margin is what a screen of 3 by 4 has above and below the largest board and the hand.
    const int largestBoard = static_cast<int>(LevelData::MAX_ROW * cell + cell / 35.0 * 6);
    // The height used is four thirds of the width, not the real one: a width of 960 counts as
    // 1280.
    const int margin = static_cast<int>(width * 640.0 / 480 - largestBoard - tile) / 2;
    PIECE_START_Y = static_cast<int>(height - tile - margin + LevelData::SCALE);

    // Centres the board in the space that the hand and both margins leave. For a height of 1280, a
    // tile of 80 and a margin of 50, that is (1280 - 80 - 100) / 2 = 550.
    const Point middle{static_cast<double>(halfOf(width)), (height - tile - 2 * margin) / 2.0};
    const Point size{grid->container->width(), grid->container->height()};
    const Point resting = middle - size * 0.5;
    grid->sprite->setPosition(resting);
    grid->mask->setY(margin);
    grid->createMask();

    const Point zoomed = size * LevelData::MOBILE_ZOOM;
    // The zoomed board must be narrower than the screen and lower than the tallest board at normal
    // size. An exact fit does not count.
    startedWithZoom_ = zoomed.x < width && zoomed.y < LevelData::MAX_ROW * cell;
    // A large board stays at its normal scale and resting position once the whole board may be
    // shown.
    if (!startedWithZoom_ && Unlocks::has(Unlocks::WHOLE_BOARD)) {
        return;
    }
    const bool canZoomOut = !startedWithZoom_ && Unlocks::has(Unlocks::FREE_PLAY);
    if (canZoomOut) {
        // Kept before the zoom below moves the sprite, so that the grid still knows the unzoomed
        // position.
        grid->firstPosition = resting;
    }
    grid->sprite->setScale(LevelData::MOBILE_ZOOM);
    grid->sprite->setX(middle.x - halfOf(static_cast<int>(zoomed.x)));
    // In the remaining case, a large board without free play, the sprite is centred sideways but
    // keeps the resting height set above.
    if (startedWithZoom_ || canZoomOut) {
        grid->sprite->setY(middle.y - zoomed.y / 2);
    }
}

void LevelView::createActions()
{
    actions = std::make_shared<MobileLevelActionsView>(Callback<>{this, &LevelView::onClickPlay},
                                                       Callback<>{this, &LevelView::onClickChange});
    actions->createImages(*levelModel);
    actions->checkVisilibyByLevel(Unlocks::highestLevel());
    for (int slot = 0; slot < SLOTS; ++slot) {
        // With a hand of six, the spot with index 6 is still created, but is told that it lies
        // outside the hand.
        vSpot.push_back(std::make_shared<MobilePieceSpot>(slot < LevelData::TOTAL_PIECES_HAND));
        vSpot.back()->createImage(slotPosition(slot));
    }
}

void LevelView::createLevelGoal()
{
    if (Unlocks::has(Unlocks::FREE_PLAY)) {
        LevelGoal::create();
    }
    // Sent whether or not the goal window was created, since the loading screen has to go in both
    // cases.
    EventBroadcaster::broadcastEvent(PreloaderEvent(PreloaderEvent::DESTROY));
}

void LevelView::hide()
{
    // From here on nothing is played any more: no touch, and no step that was waiting.
    dropCallbacks();
    arrow_->remove();
    LongestWordController::getInstance().destroy();

    const double bottom = StageUtil::STAGE_HEIGHT;
    const auto slideDown = [&](const auto& object) {
        if (object) {
            Tween::to(this, object, SLIDE_OUT_TIME).y(bottom + object->height()).ease(ease::quintInOut);
        }
    };
    for (const Pieces* tiles : {&vPieces, &vPiecesExtra}) {
        for (const auto& tile : *tiles) {
            // A tile on the board is skipped here, even though it is still listed in the hand. The
            // exception is the tile being dragged, which slides down with the hand.
            slideDown(tile->isGrid && tile != pieceMove ? nullptr : tile->piece);
        }
    }
    for (const auto& spot : vSpot) {
        slideDown(spot->image);
    }
    Tween::to(this, grid->mask, SLIDE_OUT_TIME)
        .x(StageUtil::STAGE_WIDTH + 2 * grid->mask->width())
        .ease(ease::quintInOut);
    Tween::to(this, actions->sprite, SLIDE_OUT_TIME).y(bottom + 2 * grid->container->height()).ease(ease::quintInOut);
    // The captured pointer keeps the view alive until the slide is over, even if its last other
    // owner lets go meanwhile.
    delayedCall(SLIDE_OUT_TIME, {this, [self = sharedFrom(this)] { self->destroy(); }});
}

void LevelView::destroy()
{
    dropCallbacks();
    if (frog) {
        // The member is cleared before the call, so code that runs during destroy() already finds
        // it null. The frog may also never have appeared, if the level is left early.
        std::exchange(frog, nullptr)->destroy();
    }
    if (bag) {
        std::exchange(bag, nullptr)->destroy();
    }
    levelMaker_->destroy();
    grid->destroy();
    cleanSpot();
    actions->destroy();
    for (Pieces* tiles : {&vPieces, &vPiecesExtra, &vPiecesGrid}) {
        // Each list is emptied before its tiles are destroyed, so a change to the member list
        // cannot disturb the loop.
        for (const auto& tile : std::exchange(*tiles, {})) {
            tile->destroy();
        }
    }
    pieceMove = nullptr;
}

void LevelView::createPieces()
{
    dealer_->refill();
    resetTimer();
}

void LevelView::doFirstAnimation()
{
    dealer_->open();
}

void LevelView::addExtraPiece(Point root, std::optional<char> letter, bool isIlusion)
{
    dealer_->addBonusTile(root, letter, isIlusion);
}

bool LevelView::createBag()
{
    if (bag) {
        bag->destroy();
    }
    // Asks for as many letters as a hand holds, with marking as used switched off. The bag gets
    // the same drag handlers as the tiles of createTile().
    const auto letters = LevelPieceUtil::getPieceValues(LevelData::TOTAL_PIECES_HAND, {.markAsUsed = false});
    bag = MobileLevelBagView::create(*actions, letters, {drop_.get(), &TileDrop::onPieceMove},
                                     {drop_.get(), &TileDrop::onPieceReleased});
    return true;
}

void LevelView::cleanSpot()
{
    for (const auto& spot : std::exchange(vSpot, {})) {
        spot->destroy();
    }
}

void LevelView::onClickPlay()
{
    turns_->play();
}

void LevelView::onClickChange()
{
    turns_->change();
}

void LevelView::sendWord()
{
    turns_->sendWord();
}

void LevelView::createArrow(bool isChange, bool force)
{
    arrow_->show(isChange, force);
}

void LevelView::destroyArrow()
{
    arrow_->hide();
}

bool LevelView::isPlacementForced() const
{
    return drop_->isPlacementForced();
}

void LevelView::resetTimer()
{
    arrow_->restartIdleTime();
}

void LevelView::resetBombs()
{
    // A bomb of the open move is in both lists, and gets its moves once.
    Pieces tiles = vPiecesGrid;
    std::ranges::copy_if(vPieces, std::back_inserter(tiles), [](const auto& tile) { return !tile->isGrid; });
    for (const auto& tile : tiles) {
        if (tile->isBomb()) {
            tile->resetBomb();
        }
    }
}

void LevelView::checkExtraPlays()
{
    bonus_->start();
}

Pieces LevelView::openMove() const
{
    // The floor of 0 keeps the start from lying past the end, should the board hold fewer tiles
    // than the stored count.
    return {vPiecesGrid.end() - std::max(0, openMoveSize()), vPiecesGrid.end()};
}

void LevelView::removeFromBoard(const PiecePtr& tile)
{
    const auto found = std::ranges::find(vPiecesGrid, tile);
    if (found == vPiecesGrid.end()) {
        return;
    }
    // The position must be tested before the erase, which invalidates the iterator. With 14 tiles
    // and a count of 12, removing index 3 leaves 13 and 11, so two tiles stay open; removing index
    // 13 leaves 13 and 12, so one does.
    if (found - vPiecesGrid.begin() < lastPiecesGridLenght) {
        --lastPiecesGridLenght;
    }
    vPiecesGrid.erase(found);
}

std::vector<std::string> LevelView::boardWords() const
{
    return LevelWordUtil::getWords(Board(*levelModel, vPiecesGrid));
}

double LevelView::slotPitch() const
{
    return LevelData::SCALE_NORMAL + space;
}

Point LevelView::slotPosition(int slot) const
{
    // With a start of 190 and a pitch of 90, slot 2 lies at 190 + 2 * 90 = 370.
    return {PIECE_START_X + slot * slotPitch(), static_cast<double>(PIECE_START_Y)};
}

PiecePtr LevelView::createTile(char letter)
{
    auto tile =
        PieceView::create(letter, {drop_.get(), &TileDrop::onPieceMove}, {drop_.get(), &TileDrop::onPieceReleased});
    tile->refreshSize(LevelData::SCALE_NORMAL, false);
    tile->isStartedOnHand = true;
    return tile;
}

void LevelView::updateActions()
{
    // Exactly one of the two buttons shows. Change appears while no tile is put down, but until it
    // is unlocked Play stays in its place.
    const bool showsPlay = openMoveSize() > 0 || !Unlocks::has(Unlocks::CHANGE);
    actions->playButton->setVisible(showsPlay);
    actions->changeButton->setVisible(!showsPlay);
}

// Does nothing during a lesson, before free play is unlocked, or on a board that keeps its zoom.
// Otherwise an empty open move zooms out and a given tile zooms in; an open move without a tile
// leaves the zoom as it is.
void LevelView::validateZoom(const PiecePtr& tile)
{
    if (TutorialController::getInstance().level || !Unlocks::has(Unlocks::FREE_PLAY) || startedWithZoom_) {
        return;
    }
    if (openMoveSize() == 0) {
        delayedCall(ZOOM_DELAY, {this, [this] { grid->zoomOut(); }});
    } else if (tile) {
        // The tile is captured by value because the reference passed in may be gone when the delay
        // ends.
        delayedCall(ZOOM_DELAY, {this, [this, tile] { grid->zoomIn(*tile); }});
    }
}

void LevelView::trackTurn() const
{
    if (Unlocks::highestLevel() <= Unlocks::LAST_TRACKED_LEVEL) {
        // The build calls this while the turn is still 0, so in English the first event of a level
        // ends with "en_0".
        AnalyticsController::getInstance().trackEvent("level", NumberUtil::getTextByNumber(levelModel->number, 100),
                                                      LanguageData::LANGUAGE + "_" + std::to_string(turn));
    }
}

} // namespace ormelin
