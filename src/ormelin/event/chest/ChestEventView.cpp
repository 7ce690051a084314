/*
 * Fills a chest window from the index and the opened flag, then draws it and binds its buttons. A
 * closed chest gets a running clock and, unless the controller reports the last chest, arrows that
 * lead through step() to another index; fill() then runs again on the same clip. An opened chest
 * gets an OK button instead, and closing it leads on to the level detail. When the event's time
 * runs out, a closed chest's window hides itself.
 */
#include "ormelin/event/chest/ChestEventView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/event/chest/ChestEventController.h"
#include "ormelin/event/chest/ChestRewardUtil.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/util/TimeUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double ICON_PITCH = 70;
constexpr double TIME_SIZE = 22;

} // namespace

void ChestEventView::create(const EventEntryModel& event, int index, bool isOpened)
{
    std::make_shared<ChestEventView>(event, index, isOpened)->show();
}

ChestEventView::ChestEventView(EventEntryModel event, int index, bool isOpened)
    : BasicWindow("ChestEventView", Sounds::off), event_(std::move(event)), index_(index), isOpened_(isOpened),
      clip_(vec::Clip::create("mcChest"))
{
}

void ChestEventView::show()
{
    const bool hasOthers = !isOpened_ && !ChestEventController::getInstance().isLastChest();
    clip_->child("$previous_button")->setVisible(hasOthers);
    clip_->child("$next_button")->setVisible(hasOthers);
    clip_->child("$close")->setVisible(!isOpened_);
    clip_->child("$clock")->setVisible(!isOpened_);
    clip_->child("$ok")->setVisible(isOpened_);
    clip_->clip("$ok")->text("$text")->setText(LanguageData::localize(LanguageKey::ACCEPT));
    // The clip gets its texts, frames and visible parts before present() takes it. A later change
    // to the clip needs updateImage(), as in step().
    fill();

    lockAndDim();
    present(clip_, LevelData::SCALE);
    onTap("$close", {this, &ChestEventView::hide});
    onTap("$ok", {this, &ChestEventView::hide});
    onTap("$previous_button", {this, [this] { step(-1); }});
    onTap("$next_button", {this, [this] { step(1); }});

    if (!isOpened_) {
        // The bounds are in the clip's own units, so they are scaled to match the presented image.
        // The time is a text field of its own, which lets showTime() change it without drawing the
        // clip again.
        const Rect box = Matrix::scaling(LevelData::SCALE).apply(clip_->child("$timer")->bounds());
        time_ = gpu::TextField::create(box.width, box.height, "", "TopBarFont", TIME_SIZE * LevelData::SCALE);
        time_->setPosition(box.x, box.y);
        gpuObject->container->addChild(time_);
        // Stays last, since it hides the window at once if the event is already over.
        showTime();
    }
}

// Runs at the start and after each step, so it must set whatever depends on index_. The index has
// to be within 0 to CHESTS - 1, or REWARD.at() throws.
void ChestEventView::fill()
{
    std::string title = LanguageData::localize(LanguageKey::CHEST_TILE);
    title = text::replaceFirst(title, "[number]", std::to_string(index_ + 1));
    clip_->text("$title")->setText(text::replaceFirst(title, "[total]", std::to_string(ChestRewardUtil::CHESTS)));

    const std::string level = std::to_string(ChestEventController::getInstance().getLevelById(index_));
    clip_->text("$description")
        ->setHtmlText(
            isOpened_ ? text::replaceFirst(LanguageData::localize(LanguageKey::YOU_WON_), "<BR>", " ")
                      : text::replaceFirst(LanguageData::localize(LanguageKey::CHEST_DESCRIPTION), "[level]", level));
    // Closed chests take frames 1 to 3 and opened ones 4 to 6: index 1 is frame 2 when closed and
    // 1 + 1 + 3 = 5 when opened.
    clip_->clip("$chest")->gotoAndStop(1 + index_ + (isOpened_ ? ChestRewardUtil::CHESTS : 0));

    const auto row = clip_->clip("$rewards");
    const auto& contents = ChestRewardUtil::REWARD.at(index_);
    // Without this the icons of the chest shown before would stay, and would also shift the new
    // ones, whose place comes from the child count.
    row->removeChildren();
    for (const std::string_view name : contents) {
        const auto icon = vec::Clip::create("mcChestRewardsIcon");
        icon->clip("$icon")->gotoAndStop(name);
        // The count is read before the icon is added, so it is the icon's own index. Three rewards
        // stand at -105, -35 and 35, four at -140, -70, 0 and 70.
        icon->setX(ICON_PITCH * (row->numChildren() - static_cast<double>(contents.size()) / 2));
        row->addChild(icon);
    }
}

// To the next chest that is still to be reached.
void ChestEventView::step(int direction)
{
    const ChestEventController& chests = ChestEventController::getInstance();
    // At most one full round: the last try is back at the starting index, so the same chest stays
    // if no other qualifies.
    for (int tries = 0; tries < ChestRewardUtil::CHESTS; ++tries) {
        // CHESTS is added because % keeps the sign in C++: from index 0 with direction -1 this is
        // (0 - 1 + 3) % 3 = 2.
        index_ = (index_ + direction + ChestRewardUtil::CHESTS) % ChestRewardUtil::CHESTS;
        if (const int level = chests.getLevelById(index_); chests.hasChest(level, level - 1)) {
            break;
        }
    }
    fill();
    gpuObject->updateImage(*clip_, LevelData::SCALE);
    // time_ exists only for a closed chest, the one case in which show() can make the arrows
    // visible.
    time_->bringToFront();
}

void ChestEventView::showTime()
{
    if (event_.secondsRemaining() <= 0) {
        hide();
        return;
    }
    time_->setText(TimeUtil::getTimeBySeconds(event_.secondsRemaining()));
    delayedCall(1, {this, &ChestEventView::showTime});
}

void ChestEventView::destroy()
{
    // Checked before the base class runs, so that a second call neither enables the map nor opens
    // the level detail again.
    if (isDestroyed()) {
        return;
    }
    BasicWindow::destroy();
    MobileMapScreen::enable();
    if (isOpened_) {
        LevelController::getInstance().showDetail(std::to_string(UserDataController::profile().maxLevel()));
    }
}

} // namespace ormelin
