/*
 * Shows the streak as five slots and pays today's prize when the button is tapped. The constructor
 * fixes the amounts, so the sum a slot shows is the one onTake pays. Each slot's look follows from
 * its distance to today. Taking the prize starts the delayed credit, with the server's booking
 * tied to it, and then hides the window. The map is disabled from show until destroy, which also
 * tells the caller that the window has gone.
 */
#include "ormelin/reward/daily/DailyRewardView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/game/level/data/LevelDataGold.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/reward/RewardsController.h"
#include "ormelin/reward/daily/DailyRewardData.h"
#include "platform/core/Random.h"
#include "platform/gpu/Button.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

// The last slot stands for the fifth day and every later one.
constexpr int LAST_SLOT = 5;
constexpr double DIM_SECONDS = 0.4;
constexpr double CLOSED_BOX_ALPHA = 0.75;

// How a slot looks by its place in time: the frame of its background and the style of its texts.
struct Look {
    int frame;
    Color color;
    vec::Outline outline;
    std::optional<vec::Shadow> shadow;

    // A dark rim would drown small orange letters.
    bool outlinesCaptions = true;
};

// The outline here still serves the amounts of gold, which go through write; captions lose it in
// writeCaption.
const Look LATER{1, 0xCF6104, {0x582C00, 1}, std::nullopt, false};
const Look TODAY{2, 0xFFFFFF, {0xD96D00, 2}, vec::Shadow{}};
const Look EARLIER{3, 0xFFFFFF, {0x686F00, 2}, vec::Shadow{}};

void write(vec::TextField& field, std::string_view text, const Look& look)
{
    field.setText(text);
    field.setColor(look.color);
    field.setOutline(look.outline);
    field.setShadow(look.shadow);
}

void writeCaption(vec::TextField& field, std::string_view text, const Look& look)
{
    write(field, text, look);
    if (!look.outlinesCaptions) {
        // Has to follow write, which sets the look's outline on the field.
        field.setOutline(std::nullopt);
    }
}

std::string onOneLine(std::string_view key)
{
    return text::replaceFirst(LanguageData::localize(key), "<br>", " ");
}

// The same on every offer of a day's prize to the account, and on no other day's.
std::string todaysPrizeId()
{
    const UserDataModel& player = UserDataController::profile();
    // The day is that of the session's start, not of the tap, so a window left open past midnight
    // still names the same prize.
    return fmt::format("daily-{}-{}", player.id, player.sessionStartedAt.dayNumber());
}

} // namespace

void DailyRewardView::create(int streakDay, Callback<> onGone)
{
    viewed = true;
    std::make_shared<DailyRewardView>(streakDay, std::move(onGone))->show();
}

// The fifth amount is drawn once for each window, between 90 and 109. A streak below 1 is raised
// to 1, which keeps the slot's index in onTake from falling below 0.
DailyRewardView::DailyRewardView(int streakDay, Callback<> onGone)
    : SlidingWindow("DailyRewardView", Sounds::off),
      streakDay_(std::max(streakDay, 1)), amounts_{25, 35, 40, 55, Random::shared().between(90, 109)},
      onGone_(std::move(onGone))
{
}

void DailyRewardView::show()
{
    const auto clip = vec::Clip::create("mcDaily");
    for (int number = 1; number <= LAST_SLOT; ++number) {
        fillSlot(*clip->clip(fmt::format("$day_0{}", number)), number);
    }
    clip->text("$title")->setText(LanguageData::localize(LanguageKey::DAILY_PRIZE));
    clip->text("$subtitle")->setHtmlText(LanguageData::localize(LanguageKey::COME_BACK_TOMORROW_ORM));
    clip->clip("$button")->text("$text")->setText(LanguageData::localize(LanguageKey::TO_CONTINUE));

    dim(GpuGlobal::CONTAINER, Dimmer::USUAL_DARKNESS);
    dimmer->fadeIn(DIM_SECONDS);
    // Stays off until destroy enables it again, so the two calls must remain a pair.
    MobileMapScreen::disable();
    present(clip, LevelData::SCALE);
    onTap("$button", {this, &DailyRewardView::onTake});
}

void DailyRewardView::fillSlot(vec::Clip& slot, int number) const
{
    // On day 3 the slots run from -2 to 2. On day 8 the last slot stands for today, max(8, 5) - 8
    // = 0, and the fourth for day 4, at -4.
    const int daysFromToday = (number == LAST_SLOT ? std::max(streakDay_, LAST_SLOT) : number) - streakDay_;
    const Look& look = daysFromToday < 0 ? EARLIER : daysFromToday == 0 ? TODAY : LATER;
    slot.clip("$bg")->gotoAndStop(look.frame);
    slot.child("$check")->setVisible(daysFromToday < 0);
    writeCaption(*slot.text("$day"), DailyRewardData::getDayName(daysFromToday), look);

    if (number < LAST_SLOT) {
        // The slot's number is also the frame of its gold picture.
        slot.clip("$gold")->gotoAndStop(number);
        write(*slot.text("$gold_amount"), std::to_string(amounts_.at(number - 1)), look);
        writeCaption(*slot.text("$gold_bars"), onOneLine(LanguageKey::GOLD_BARS_ORM), look);
    } else {
        // The last slot is never in the past, so the box is either today's, on frame 2 and opaque,
        // or still to come. Its amount is not written anywhere in the slot.
        slot.clip("$mico")->gotoAndStop(daysFromToday == 0 ? 2 : 1);
        slot.clip("$mico")->setAlpha(daysFromToday == 0 ? 1 : CLOSED_BOX_ALPHA);
        writeCaption(*slot.text("$gold_bars"), onOneLine(LanguageKey::MYSTERY_BOX), look);
    }
}

void DailyRewardView::onTake()
{
    // Day 8 takes slot 5, and so the drawn amount at index 4.
    const int slot = std::min(streakDay_, LAST_SLOT);
    const int amount = amounts_.at(slot - 1);
    LevelDataGold::createGoldGpu(gpuObject->getButton("$button")->button, amount);
    // A prize booked as taken before its gold arrived would be lost to a kill in the second between; one whose
    // booking did not reach the account is offered again, and must not pay again.
    RewardsController::getInstance().creditGoldLater(
        amount, "Daily Reward", [] { GameRequestController::getInstance().saveDailyReward(); }, todaysPrizeId());
    // Reports the slot and not the streak, so day 8 counts as Day_5.
    GameAnalyticsController::getInstance().trackDesignEvent(fmt::format("DailyReward:Day_{}", slot));
    hide();
}

void DailyRewardView::destroy()
{
    // Everything stands inside the check, so a second call neither enables the map nor calls back
    // again. The callback comes last and finds the window destroyed and the map enabled.
    if (!isDestroyed()) {
        SlidingWindow::destroy();
        MobileMapScreen::enable();
        onGone_();
    }
}

} // namespace ormelin
