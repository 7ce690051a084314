/*
 * Builds and runs the window that closes a level. `create()` lays out the common frame first,
 * because everything else is measured against its title, then adds the score or the loss part and
 * slides the window in. The arrival starts the score count and drops the ranking panel. The
 * buttons leave for the map or start the level again; both ways end in the controller's
 * `destroyResult()`, which calls `destroy()`. Steps that must outlast the window therefore belong
 * to `programOwner()` instead of to it. Positions are design units times `scale_`, relative to
 * `container_`.
 */
#include "ormelin/game/level/result/LevelResultView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/Settings.h"
#include "ormelin/data/UserLastActionData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/WindowAnimationUtil.h"
#include "ormelin/display/WindowFit.h"
#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/game/GameController.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/detail/GlobalLevel.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/game/level/result/LossArt.h"
#include "ormelin/game/level/result/MobileLevelResultStars.h"
#include "ormelin/game/level/result/RankingPanel.h"
#include "ormelin/game/level/result/ResultPictures.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/heart/HeartEvent.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/ui/UserInterfaceEvent.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/media/SoundManager.h"

#include <cmath>

namespace ormelin {

namespace {

// In design units. The title's picture is the width of the window; the ribbon's tails take this much of each end.
constexpr double RIBBON_TAIL = 27;
constexpr double TITLE_TEXT_MARGIN = 70;
constexpr double TITLE_TEXT_TOP = 6;
constexpr double TITLE_TEXT_HEIGHT = 50;
// A share of the title's height, not design units, as `PLATE_OVERLAP` is of the plate's.
constexpr double BACKGROUND_TOP_IN_TITLE = 0.7;
constexpr double FRAME_DROP = 5;
constexpr double STARS_TOP = 10;
constexpr double MASCOT_TOP = 136;
constexpr double PLATE_OVERLAP = 0.55;
constexpr Rect POINTS_LABEL_BOX{18, 18, 76, 24};
constexpr Rect SCORE_BOX{94, 8, 128, 44};
constexpr Point LOSS_PLACE{RIBBON_TAIL + 22, 30};
constexpr Point BOSS_LOSS_PLACE{RIBBON_TAIL + 22, 6};
constexpr double BUTTON_GAP = 10;
constexpr double BUTTON_LIP = 8;

constexpr double TITLE_FONT_SIZE = 36;
constexpr double LABEL_FONT_SIZE = 18;
constexpr double SCORE_FONT_SIZE = 31;
constexpr double BUTTON_FONT_SIZE = 30;

constexpr double SLIDE_DELAY = 0.1;
constexpr double FIREWORKS_DELAY = 1.4;
constexpr double MAP_DELAY = 0.5;
constexpr double RETRY_DELAY = 0.1;

// `origin` is already scaled, while `box` and `size` are in design units. With an origin of (100,
// 200), a scale of 1.5 and the box {18, 18, 76, 24}, the field stands at (127, 227) and measures
// 114 by 36. It takes no touches, so it cannot swallow a tap meant for something beneath it.
std::shared_ptr<gpu::TextField> createText(std::string_view text, std::string_view font, double size, Point origin,
                                           const Rect& box, double scale)
{
    auto field = gpu::TextField::create(box.width * scale, box.height * scale, text, font, size * scale);
    field->setPosition(origin + Point{box.x, box.y} * scale);
    field->setTouchable(false);
    return field;
}

// The window is gone by the time these steps run.
void leaveForMap()
{
    // Destroys the window, so a caller must be done with its own members before coming here.
    LevelResultController::getInstance().destroyResult();
    // The loading screen goes up one step later and the screen changes half a second after that,
    // so the change happens behind it.
    delayedCall(Settings::TIME_STEP, {programOwner(), [] {
                                          GameLoaderView::create(*StageUtil::STAGE);
                                          delayedCall(MAP_DELAY, {programOwner(), [] {
                                                                      EventBroadcaster::broadcastEvent(ScreenEvent(
                                                                          ScreenEvent::CHANGE_SCREEN, Screen::MAP));
                                                                  }});
                                      }});
}

} // namespace

std::shared_ptr<LevelResultView> LevelResultView::create(std::shared_ptr<LevelModel> level, bool allowRemoveHeart)
{
    // The count of offers starts over with each finished level, and the rising price with it.
    LevelResultContinueData::cont = 0;
    auto window = std::make_shared<LevelResultView>(std::move(level), allowRemoveHeart);
    window->createFrame();
    if (window->isWin_) {
        window->createScore();
    } else {
        window->createLose();
    }
    // Comes after the parts are built, since it measures the finished layout.
    window->show();
    // The window stays up for a while, and is left through a loading screen, mostly for the map.
    SectionController::prepareVisit();
    GameLoaderView::drawAhead();
    return window;
}

// `isWin_` reads the member `level_`, as the parameter has been moved from by then; `level_` must
// therefore stay declared before it. The scale is rounded to hundredths, so 1.2345 becomes 1.23.
LevelResultView::LevelResultView(std::shared_ptr<LevelModel> level, bool allowRemoveHeart)
    : level_(std::move(level)), owesHeart_(allowRemoveHeart), isWin_(level_->goalsAchieved()),
      scale_(std::round(LevelData::SCALE * 100) / 100), container_(gpu::Sprite::create())
{
    container_->setName("LevelResultView");
}

void LevelResultView::createFrame()
{
    const bool isBoss = level_->isBoss();
    // Made first, because `addCentered()` needs its width, but added further down, so that it lies
    // over the background and the frame. The big boss is tested before the boss, so its title wins
    // when both hold.
    title_ = ResultPictures::image(level_->isBigBoss() ? "LevelResultChapterTitle.png"
                                   : isBoss            ? "LevelResultSectionTitle.png"
                                                       : "LevelResultTitle.png",
                                   scale_);

    ranking_ = std::make_shared<RankingPanel>(isBoss, scale_);
    ranking_->showPicture(
        ResultPictures::image(isBoss ? "LevelResultRankingBoss.png" : "LevelResultRanking.png", scale_));
    rankingMc = ranking_->clip;
    rankingContainer = ranking_->container;
    // The first child and so the lowest: the panel drops out from behind the background and rises
    // back behind it.
    container_->addChild(rankingContainer);

    background_ = addCentered(isBoss ? "LevelResultBossBackground.png" : "LevelResultBackground.png",
                              BACKGROUND_TOP_IN_TITLE * title_->height());
    // The 0 is provisional, as the frame's height is known only once it is loaded. With the
    // background's middle at 300, a frame 400 high and a scale of 2, it ends at 300 - 200 + 10 =
    // 110.
    const auto frame = addCentered(level_->stars() == 3 ? "LevelResultGoldFrame.png" : "LevelResultFrame.png", 0);
    frame->setY(background_->bounds().center().y - frame->height() / 2 + FRAME_DROP * scale_);

    container_->addChild(title_);
    // The title's width is divided by the scale, because `createText()` multiplies it in again. A
    // title 600 wide at scale 1.5 gives 400 - 140 = 260 design units for the text.
    const Rect box{TITLE_TEXT_MARGIN, TITLE_TEXT_TOP, title_->width() / scale_ - 2 * TITLE_TEXT_MARGIN,
                   TITLE_TEXT_HEIGHT};
    container_->addChild(createText(LanguageData::localize(LanguageKey::STAGE) + " " + level_->id, "fontGamePlayUI2",
                                    TITLE_FONT_SIZE, {}, box, scale_));
}

void LevelResultView::createScore()
{
    const auto mascot = addCentered("LevelResultMico.png", MASCOT_TOP * scale_);
    const auto plate = addCentered("LevelResultPoints.png", 0);
    // Lets 0.55 of the plate cover the mascot's lower edge: with that edge at 300 and a plate 60
    // high, the plate starts at 267.
    plate->setY(mascot->bounds().bottom() - PLATE_OVERLAP * plate->height());

    container_->addChild(createText(LanguageData::localize(LanguageKey::POINTS), "LevelResultLabelFont",
                                    LABEL_FONT_SIZE, plate->position(), POINTS_LABEL_BOX, scale_));
    // Stays at 0 until the window has slid in and `countScore()` runs. The field exists only after
    // a win, which is how `countScore()` tells the two cases apart.
    score_ = createText("0", "LevelResultScoreFont", SCORE_FONT_SIZE, plate->position(), SCORE_BOX, scale_);
    container_->addChild(score_);

    createMainButton("LevelResultContinue.png", "$continue", LanguageKey::TO_CONTINUE, plate->bounds().bottom(),
                     &LevelResultView::onContinue);

    stars_ = std::make_shared<MobileLevelResultStars>(*level_, scale_);
    stars_->container->setPosition(background_->x(), STARS_TOP * scale_);
    container_->addChild(stars_->container);
}

void LevelResultView::createLose()
{
    auto& boosters = BoosterController::getInstance();
    const auto art = LossArt::create(*level_);
    // The boosters get the vector art first and then the object made from it, so these steps keep
    // their order. Once `loseMc` is set, `destroy()` knows that there is a booster view to take
    // down.
    boosters.createView(art, level_, BoosterWindow::loss);
    loseMc = GpuObject::create(art, scale_);
    boosters.attachView(loseMc);
    loseMc->updateButtonsIndex();
    loseMc->container->setPosition((level_->isBoss() ? BOSS_LOSS_PLACE : LOSS_PLACE) * scale_);
    container_->addChild(loseMc->container);

    createMainButton("LevelResultTryAgain.png", "$try_again", LanguageKey::TRY_AGAIN,
                     loseMc->container->bounds().bottom(), &LevelResultView::onTryAgain);

    close_ = addButton("LevelResultClose.png", "$close", &LevelResultView::onClose);
    // Puts the middle of the cross where the ribbon's right tail begins. For a title 400 wide at
    // scale 1 and a cross of 40, x is 400 - 27 - 20 = 353 and the middle 373.
    close_->setPosition(title_->width() - RIBBON_TAIL * scale_ - close_->width() / 2,
                        (title_->height() - close_->height()) / 2);
}

void LevelResultView::setCloseShown(bool isShown)
{
    if (close_) {
        close_->setVisible(isShown);
    }
}

void LevelResultView::createMainButton(std::string_view picture, std::string_view name, std::string_view labelKey,
                                       double below, Action action)
{
    const auto button = addButton(picture, name, action);
    button->setPosition((title_->width() - button->width()) / 2, below + BUTTON_GAP * scale_);
    // Font size and box height stay unscaled here, unlike in `createText()`, because `addButton()`
    // has scaled the button as a whole.
    button->label().setFont("GreenButtonFont", BUTTON_FONT_SIZE);
    button->label().setText(LanguageData::localize(labelKey));
    button->label().setBoxHeight(button->upTexture()->height() - BUTTON_LIP);
}

std::shared_ptr<gpu::Button> LevelResultView::addButton(std::string_view picture, std::string_view name, Action action)
{
    auto button = gpu::Button::create(ResultPictures::texture(picture));
    button->setScale(scale_);
    button->setButtonName(name);
    // The sound comes first, since the action may destroy this window; nothing after the action
    // may touch a member. The taps belong to `buttons_`, so `hide()` can cut them off while the
    // window's own animation runs on.
    button->triggered.add({&buttons_, [this, action] {
                               SoundController::getInstance().playSoundFX("sClick");
                               (this->*action)();
                           }});
    container_->addChild(button);
    return button;
}

// Centres on `title_`, which must exist by now. The order of calls is also the order of layers.
ImagePtr LevelResultView::addCentered(std::string_view picture, double y)
{
    auto image = ResultPictures::image(picture, scale_);
    image->setPosition((title_->width() - image->width()) / 2, y);
    container_->addChild(image);
    return image;
}

void LevelResultView::show()
{
    // The height is taken down to the bottom of the ranking panel, so the panel counts for the
    // vertical centring. On a stage 800 high, a window of 600 starts at 400 - 300 = 100.
    container_->setPosition(halfOf(StageUtil::STAGE_WIDTH) - halfOf(toInt(title_->width())),
                            halfOf(StageUtil::STAGE_HEIGHT) - halfOf(toInt(rankingContainer->bounds().bottom())));
    WindowFit::place(*container_, rankingContainer->bounds().bottom());
    GpuGlobal::FRONT->addChild(container_);
    // Counting and dropping wait for the slide to end, so they do not run while the window is
    // still moving.
    WindowAnimationUtil::show(this, container_, SLIDE_DELAY, {this, [this] {
                                                                  countScore();
                                                                  ranking_->drop();
                                                              }});
    delayedCall(FIREWORKS_DELAY, {this, [] { SoundController::getInstance().playSoundFX("sFireworks"); }});
}

// Half a second for the first star, and a second for each further one.
void LevelResultView::countScore()
{
    if (!score_) {
        return;
    }
    const auto showScore = [this](double points) { score_->setText(std::to_string(toInt(points))); };
    // Without a star the formula below would give -0.5 seconds, so the points are shown at once.
    if (level_->stars() == 0) {
        return showScore(level_->currentPoints);
    }
    isCounting_ = true;
    SoundController::getInstance().playSoundFX("sCounter", 100, true);
    // Three stars take 3 - 0.5 = 2.5 seconds. The counter sound loops, so it has to be stopped by
    // `stopCounting()` at the end.
    Tween::count(this, 0, level_->currentPoints, level_->stars() - 0.5, showScore)
        .ease(ease::linear)
        .onComplete({this, &LevelResultView::stopCounting});
}

void LevelResultView::stopCounting()
{
    // Called both when the count completes and from `destroy()`. The flag lets only the first call
    // after a start through; the pause names no sound, so it should not be sent when no count is
    // running.
    if (std::exchange(isCounting_, false)) {
        SoundManager::getInstance().pauseSoundFX();
    }
}

void LevelResultView::createRanking(bool isLoadingVisible, bool forceFriendsContainer)
{
    // A ranking that arrives after `destroy()` finds no panel and is ignored.
    if (ranking_) {
        ranking_->redraw(isLoadingVisible, forceFriendsContainer);
    }
}

void LevelResultView::onContinue()
{
    leaveForMap();
}

void LevelResultView::onClose()
{
    // Has to come first, because leaving destroys the window and `owesHeart_` with it.
    showSpentLife();
    leaveForMap();
}

void LevelResultView::onTryAgain()
{
    GlobalLevel::isRestart = true;
    level_->resetGoalsProgres();

    // With no hearts left the window stays open behind the request to buy one, and the player can
    // tap again afterwards.
    if (UserDataController::profile().hearts.amount <= 0) {
        EventBroadcaster::broadcastEvent(HeartEvent(HeartEvent::REQUEST_HEART_BUY_SCREEN));
    } else if (BoosterController::getInstance().isBoosterOk(*level_)) {
        hide();
        GameLoaderView::create(*StageUtil::STAGE);
        // Belongs to the program, since the window may be gone before or after this short delay.
        delayedCall(RETRY_DELAY, {programOwner(), [] { GameController::getInstance().initGame(); }});
    } else {
        // The boosters do not allow a start yet: the window stays, and the life remains to be
        // shown.
        return;
    }
    // Members are still valid here, as `hide()` only starts the slide and the window is destroyed
    // at its end.
    showSpentLife();
    UserDataController::getInstance().saveLastAction(level_->number, UserLastActionData::CONTINUE_INDEX,
                                                     UserLastActionData::CONTINUE_ACTION);
}

void LevelResultView::showSpentLife()
{
    // Shown at most once: a tap without hearts followed by a successful retry takes one heart off
    // the top bar, not two. Only the display changes here, not the profile. A won window may carry
    // the flag too, but its button never leads here.
    if (std::exchange(owesHeart_, false)) {
        EventBroadcaster::broadcastEvent(
            UserInterfaceEvent(UserInterfaceEvent::UPDATE_VALUE, UserInterfaceType::HEART, -1));
    }
}

void LevelResultView::hide()
{
    // No panel means that the window has already been destroyed.
    if (!ranking_) {
        return;
    }
    // Further taps are cut off before the slide, so a second retry cannot start while the window
    // is leaving.
    buttons_.dropCallbacks();
    container_->setTouchable(false);
    ranking_->rise();
    WindowAnimationUtil::hide(this, container_, {this, [] { LevelResultController::getInstance().destroyResult(); }});
}

void LevelResultView::destroy()
{
    // First of all, so that no animation or delayed call reaches the parts released below. This
    // also drops the end of the count, which is why the counter sound is stopped by hand next.
    dropCallbacks();
    stopCounting();
    if (loseMc) {
        BoosterController::getInstance().destroyView();
    }
    DestroyUtil::destroy(loseMc);
    stars_ = nullptr;
    // Clearing these turns a late `hide()` or `createRanking()` into a no-op.
    ranking_ = nullptr;
    rankingMc = nullptr;
    rankingContainer = nullptr;
    container_->dispose();
}

} // namespace ormelin
