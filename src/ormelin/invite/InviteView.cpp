/*
 * Shows a window of friends with tick boxes and turns the ticked ones into a gift event, an invite
 * event or both. create() makes the window and show() does the rest: it sets the texts, builds the
 * window, wires the buttons, adds the rows and slides it in. onSend() and onClose() both leave
 * through InviteController::hide(). The map screen is disabled in show() and enabled again in
 * destroy(), so the two have to stay paired.
 */
#include "ormelin/invite/InviteView.h"

#include "ormelin/data/Gift.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/invite/InviteController.h"
#include "ormelin/invite/InviteEvent.h"
#include "ormelin/invite/InviteItemView.h"
#include "ormelin/invite/InviteModel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.8;
constexpr int TOP_OFFSET = 50;
// The room that the box takes in front of its label, in the units of the content before
// LevelData::SCALE applies.
constexpr int SELECT_ALL_BOX_WIDTH = 34;

constexpr Point LIST_PLACE{42, 80};
constexpr double LIST_WIDTH = 370;
constexpr double LIST_HEIGHT = 354;
constexpr int COLUMNS = 2;
constexpr double COLUMN_PITCH = 193;
constexpr double FIRST_LINE_Y = 8;
constexpr double LINE_PITCH = 60;
constexpr size_t ROWS_WITHOUT_DRAGGING = 12;

// So many pixels of the list, whatever the scale, stay below the top of its area when it is dragged to its end.
constexpr double KEPT_PIXELS = 336;

// A row needs all three: it shows the name and the picture, and the id is what the events carry.
bool canBeShown(const FriendModel& candidate)
{
    return !candidate.name.empty() && !candidate.pic.empty() && !candidate.facebookId.empty();
}

} // namespace

std::shared_ptr<InviteView> InviteView::create(std::shared_ptr<InviteModel> model)
{
    auto view = std::make_shared<InviteView>(std::move(model));
    view->show();
    return view;
}

void InviteView::show()
{
    MobileMapScreen::disable();
    const auto content = vec::Clip::create("mcInvite");
    content->text("$title")->setText(
        LanguageData::localize(model_->isInvite ? LanguageKey::INVITE_TITLE : LanguageKey::SEND_LIVES));
    content->clip("$send")->text("$text")->setText(
        LanguageData::localize(model_->isInvite ? LanguageKey::INVITE : LanguageKey::SEND));
    labelSelectAll(*content);

    dim(GpuGlobal::FRONT, DARKNESS);
    build(content, LevelData::SCALE, TOP_OFFSET);
    onTap("$close", {this, &InviteView::onClose});
    onTap("$send", {this, &InviteView::onSend});
    onTap("$select_all", {this, &InviteView::onSelectAll});
    createItems();
    slideIn();
}

// The box and its label are centred as one.
void InviteView::labelSelectAll(vec::Clip& content)
{
    const auto label = content.text("$name");
    label->setText(text::replaceFirst(LanguageData::localize(LanguageKey::SELECT_ALL), "<br>", " "));
    // Has to come before width() is read below, because the centring counts on a label that is as
    // wide as its text.
    label->setAutoSize(vec::Align::left);
    selectAll_ = content.clip("$select_all");
    // With a content 400 wide and a label 86 wide, box and label take 34 + 86 = 120, so the box
    // goes to 200 - 60 = 140 and the label to 174.
    selectAll_->setX(halfOf(toInt(content.width())) - halfOf(SELECT_ALL_BOX_WIDTH + toInt(label->width())));
    label->setX(selectAll_->x() + SELECT_ALL_BOX_WIDTH);
}

void InviteView::createItems()
{
    AnalyticsController::getInstance().trackPageview(fmt::format("{}/", category()));
    // With nobody to tick the window closes itself. The call is delayed because show() still has
    // to slide the window in and create() to return it. It goes through onClose(), so it is
    // tracked as a "close" click too.
    if (model_->vEntries.empty()) {
        delayedCall(0, {this, &InviteView::onClose});
        return;
    }
    const double scale = LevelData::SCALE;
    list_.holder->setPosition(LIST_PLACE * scale);
    gpuObject->container->addChild(list_.holder);

    for (int cell = 0; cell < std::ssize(model_->vEntries); ++cell) {
        if (const FriendPtr& candidate = model_->vEntries[cell]; canBeShown(*candidate)) {
            const int line = cell / COLUMNS;
            const Point place{cell % COLUMNS * COLUMN_PITCH, FIRST_LINE_Y + line * LINE_PITCH};
            rows_.push_back(std::make_shared<InviteItemView>(candidate, list_.container, place * scale));
        }
    }
    // Up to twelve rows, which is six lines of two, the list is neither clipped nor dragged.
    if (rows_.size() > ROWS_WITHOUT_DRAGGING) {
        list_.holder->setClipRect(Rect{0, 0, LIST_WIDTH * scale, LIST_HEIGHT * scale});
        // A container 636 pixels high gives a limit of 636 - 336 = 300.
        list_.startDragging(DragList::Axis::vertical, [this] { return list_.container->height() - KEPT_PIXELS; });
    }
}

void InviteView::onSelectAll()
{
    // The new state comes from this box alone, so rows that were ticked one by one all end up
    // alike.
    const bool ticks = selectAll_->currentFrame() != InviteItemView::TICKED;
    selectAll_->gotoAndStop(ticks ? InviteItemView::TICKED : InviteItemView::CLEAR);
    for (const auto& row : rows_) {
        row->setTicked(ticks);
    }
    trackClick(ticks ? "select_all" : "unselect_all");
    gpuObject->updateButtonVisual(selectAll_);
}

void InviteView::onSend()
{
    trackClick("send");
    GiftEvent gifts(GiftEvent::SEND_GIFT_LIST, Gift::HEART);
    InviteEvent invites(InviteEvent::SEND_INVITE_LIST, {});
    for (const auto& row : rows_) {
        // Each friend decides the list, not the mode of the window: a non-player gets an invite
        // and a player gets a life. The flag is set on the shared FriendModel, so other holders of
        // that friend see it as well.
        if (FriendModel& chosen = *row->friendModel; row->isTicked()) {
            (chosen.nonPlayer ? chosen.inviteSent : chosen.requestSent) = true;
            (chosen.nonPlayer ? invites.facebookIdsList : gifts.facebookIdsList).push_back(chosen.facebookId);
        }
    }
    // An empty list sends no event, and a mixed choice sends both, the gifts first.
    if (!gifts.facebookIdsList.empty()) {
        EventBroadcaster::broadcastEvent(gifts);
    }
    if (!invites.facebookIdsList.empty()) {
        EventBroadcaster::broadcastEvent(invites);
    }
    FriendsController::getInstance().loadNonPlayingFriendsData();
    InviteController::getInstance().hide();
}

void InviteView::onClose()
{
    trackClick("close");
    InviteController::getInstance().hide();
}

// Names both the page view and the category of the clicks, so the two are reported alike.
std::string_view InviteView::category() const
{
    return model_->isInvite ? "invite_friends" : "send_hearts";
}

void InviteView::trackClick(std::string_view label) const
{
    AnalyticsController::getInstance().trackEvent(category(), "click", label);
}

void InviteView::destroy()
{
    // The rows go before the window that holds them, and the check keeps a second call from
    // enabling the map again.
    if (!isDestroyed()) {
        rows_.clear();
        MobileMapScreen::enable();
    }
    SlidingWindow::destroy();
}

} // namespace ormelin
