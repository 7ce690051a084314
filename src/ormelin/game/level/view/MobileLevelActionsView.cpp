/*
 * Builds the bar at the foot of the level screen and its play, change and powers buttons.
 * drawArt() serves both createImages(), which puts the bar on the screen, and prepare(), which
 * draws one only so that its textures are kept. The powers button is a pair, closed and open, of
 * which onTriggeredPowers() shows one at a time while it opens or closes the panel. Drawing the
 * bar's buttons sets buttonsY_ and goalType_, which later redraws of the pair rely on.
 */
#include "ormelin/game/level/view/MobileLevelActionsView.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/view/MobilePieceSpot.h"
#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/power/PowersModel.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

#include <cmath>

namespace ormelin {

namespace {

// The highest levels from which the player has each of these.
constexpr int POWERS_LEVEL = 2;
constexpr int BONUS_TILES_LEVEL = 3;
constexpr int CHANGE_LEVEL = 5;

constexpr double POWERS_X = 424;
// From the foot of the stage to a button's top, in heights of the button.
constexpr double BUTTON_LIFT = 1.05;

Callback<> withClick(const Owner* owner, Callback<> action)
{
    // The action is moved into the callback, which outlives this call, and runs after the click
    // sound.
    return {owner, [action = std::move(action)] {
                SoundController::getInstance().playSoundFX("sClick");
                action();
            }};
}

void discard(std::shared_ptr<gpu::Button>& button)
{
    // The member is emptied before the button is disposed of, and one that is already empty is
    // passed over, so discarding twice does no harm.
    if (const auto held = std::move(button)) {
        held->dispose();
    }
}

// The art of the bar is the same in every level of a language and a stage of the game, so its textures are kept
// from one level to the next for as long as they show the same.
std::string keptName(std::string_view part)
{
    return fmt::format("mcLevelActions_{}", part);
}

std::string lookOf(std::string_view look)
{
    // The language and scale belong to the look, so a change of either asks for a new texture:
    // "plain" in "en" at scale 2 becomes "plain_en_2".
    return fmt::format("{}_{}_{}", look, LanguageData::LANGUAGE, LevelData::SCALE);
}

std::shared_ptr<gpu::Button> keptButton(vec::Clip& clip, std::string_view part, std::string_view look,
                                        std::string_view buttonName, Callback<> onTap)
{
    return ButtonUtil::getKeptButton(clip, LevelData::SCALE, keptName(part), lookOf(look), buttonName,
                                     std::move(onTap));
}

} // namespace

MobileLevelActionsView::MobileLevelActionsView(Callback<> onPlay, Callback<> onChange)
    : sprite(gpu::Sprite::create()), onPlay_(std::move(onPlay)), onChange_(std::move(onChange))
{
}

void MobileLevelActionsView::prepare(const LevelModel& level, bool withButtons)
{
    // This bar is never added to the screen and its buttons do nothing. What remains after
    // destroy() is the set of kept textures that the next bar can take.
    const auto bar = std::make_shared<MobileLevelActionsView>(Callback<>{}, Callback<>{});
    bar->drawArt(level, withButtons);
    bar->destroy();
}

void MobileLevelActionsView::createImages(const LevelModel& level)
{
    drawArt(level, true);
    GpuGlobal::CONTAINER->addChild(sprite);
    const auto& topBar = UserInterfaceController::getInstance().view;
    if (powersButton) {
        GpuGlobal::CONTAINER->addChild(powersButton);
        // The top bar sets its index after the powers button has been added, since a newly added
        // child lies above the earlier ones.
        if (topBar) {
            topBar->setIndex();
        }
    } else if (topBar) {
        topBar->mobileSettingsButton->setVisible(false);
    }
}

void MobileLevelActionsView::drawArt(const LevelModel& level, bool withButtons)
{
    const int maxLevel = UserDataController::profile().maxLevel();
    const auto art = vec::Clip::create("mcLevelActions");
    const ClipPtr play = art->clip("$play");
    const ClipPtr change = art->clip("$change");
    // Both clips leave the art before it becomes the bar's picture. They would otherwise be
    // painted into it as well as shown as buttons.
    art->removeChild(play);
    art->removeChild(change);
    play->text("$text")->setText(LanguageData::localize(LanguageKey::PLAY));
    if (maxLevel < BONUS_TILES_LEVEL) {
        const auto tray = art->child("$pieceContainer");
        // Without the extra tiles the tray stands alone in the middle: a tray of 300 in art of 400
        // goes to x 50.
        tray->setX((art->width() - tray->width()) / 2);
        art->child("$extra")->setVisible(false);
    }

    const bool hasTray = maxLevel >= BONUS_TILES_LEVEL;
    art->scaleBy(LevelData::SCALE);
    // The look tells the two forms of the bar apart, so the plain picture is not used again once
    // the player reaches the level with extra tiles.
    const ImagePtr picture =
        gpu::Image::create(TextureData::latest(keptName("bar"), lookOf(hasTray ? "extra" : "plain"), [&] {
            return TextureUtil::getTextureWithScale(*art, LevelData::SCALE);
        }));
    sprite->addChild(picture);
    // The picture's last row of pixels may be only partly covered, and is kept off the screen.
    sprite->setPosition(toInt((StageUtil::STAGE_WIDTH - picture->width()) / 2),
                        StageUtil::STAGE_HEIGHT - std::floor(art->height()));
    if (!withButtons) {
        return;
    }
    changeButton = createButton(*change, "change", onChange_);
    playButton = createButton(*play, "play", onPlay_);
    // This comes after createButton(), which sets the buttonsY_ that the powers buttons are placed
    // by. The goal type is kept because later redraws have no level at hand, and at(0) requires
    // the level to have a goal.
    if (maxLevel >= POWERS_LEVEL) {
        goalType_ = level.vGoals.at(0).type;
        drawPowersButtons();
    }
}

std::shared_ptr<gpu::Button> MobileLevelActionsView::createButton(vec::Clip& art, std::string_view name,
                                                                  Callback<> action)
{
    auto button = keptButton(art, name, "", name, withClick(this, std::move(action)));
    // A button 100 high on a stage of 1000 gets floor(1000 - 105) = 895. This is a height on the
    // stage, so the bar's own y is taken off when the button is placed inside it.
    buttonsY_ = std::floor(StageUtil::STAGE_HEIGHT - BUTTON_LIFT * button->height());
    button->setPosition(toInt((sprite->width() - button->width()) / 2), buttonsY_ - sprite->y());
    sprite->addChild(button);
    return button;
}

void MobileLevelActionsView::createPowersButtons()
{
    // Both buttons are made anew, but only the closed one goes on the screen. The open one waits
    // for a tap.
    drawPowersButtons();
    GpuGlobal::CONTAINER->addChild(powersButton);
}

void MobileLevelActionsView::drawPowersButtons()
{
    // The old pair goes first, so this can be called again whenever the amount may have changed.
    destroyPowersButtons();
    const auto& powers = PowersController::getInstance().model;
    const int units = powers ? powers->getTotalAmount(goalType_) : 0;
    const auto art = vec::Clip::create("mcPowersButton");
    const auto build = [&](std::string_view frame, bool hasBadge) {
        // One clip serves both buttons, so the frame and the badge are set anew for each before
        // its texture is asked for.
        art->gotoAndStop(frame);
        art->clip("$amount")->setVisible(hasBadge);
        // The amount is the look of a button with a badge. Going from 3 units to 2 therefore draws
        // a new texture, while a button without a badge keeps its own.
        auto button = keptButton(*art, fmt::format("powers_{}", frame), hasBadge ? std::to_string(units) : "", "powers",
                                 withClick(this, {this, &MobileLevelActionsView::onTriggeredPowers}));
        button->setPosition(std::floor(POWERS_X * LevelData::SCALE), buttonsY_);
        return button;
    };
    // The number must be written before build() turns the clip into a button.
    art->clip("$amount")->text("$text")->setText(std::to_string(units));
    powersButton = build("closed", units > 0);
    powersSelectedButton = build("open", false);
}

void MobileLevelActionsView::destroyPowersButtons()
{
    discard(powersButton);
    discard(powersSelectedButton);
}

// The two buttons are centred on the same place in the bar, so one is hidden: change below level
// 5, play from there on. Both must have been drawn.
void MobileLevelActionsView::checkVisilibyByLevel(int maxLevel)
{
    (maxLevel < CHANGE_LEVEL ? changeButton : playButton)->setVisible(false);
}

bool MobileLevelActionsView::isPowersOpen() const
{
    // There is no flag for the open state. The panel counts as open while the open button has a
    // parent, so adding or removing that button is what changes the answer.
    return powersSelectedButton && powersSelectedButton->parent();
}

void MobileLevelActionsView::onTriggeredPowers()
{
    const auto panel = PowersController::getInstance().view;
    if (isPowersOpen()) {
        // createPowersButtons() replaces the closed button with a new one, so the visibility is
        // read from the old one first and carried over.
        const bool wasShown = powersButton->visible();
        powersSelectedButton->removeFromParent();
        if (panel) {
            panel->unshow();
        }
        createPowersButtons();
        powersButton->setVisible(wasShown);
    } else if (panel && powersButton) {
        powersButton->removeFromParent();
        panel->show();
        GpuGlobal::CONTAINER->addChild(powersSelectedButton);
    }
    // A running lesson is reset by any tap on the powers button, whether or not the panel changed.
    if (TutorialController& lessons = TutorialController::getInstance(); lessons.level) {
        lessons.reset();
    }
}

void MobileLevelActionsView::setIndex()
{
    // The bar is raised first, so that the tiles, the spots and the powers buttons can take their
    // places above it afterwards.
    sprite->bringToFront();
    if (const auto& view = LevelController::getInstance().view) {
        for (const Pieces* tiles : {&view->vPieces, &view->vPiecesExtra}) {
            for (const PiecePtr& tile : *tiles) {
                tile->setIndex();
            }
        }
        for (const auto& spot : view->vSpot) {
            spot->setIndex();
        }
    }
    // The two powers buttons are made and discarded together, so testing one is enough for both.
    if (powersButton) {
        powersButton->bringToFront();
        powersSelectedButton->bringToFront();
    }
}

void MobileLevelActionsView::destroy()
{
    // The taps are bound to this owner, so they are dropped before the buttons they belong to are
    // discarded.
    dropCallbacks();
    destroyPowersButtons();
    discard(playButton);
    discard(changeButton);
    sprite->dispose();
    sprite->removeChildren();
}

} // namespace ormelin
