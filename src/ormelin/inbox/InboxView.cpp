/*
 * Shows the model's entries as a clipped list of rows, which can be dragged when there are many.
 * show() builds the frame, fills it and only then slides it in; afterwards each REMOVE_ENTRY event
 * takes an entry out of the shared model and closes the gap, or closes the window through
 * InboxController when nothing is left. The map is off from show() until destroy().
 */
#include "ormelin/inbox/InboxView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/inbox/InboxEvent.h"
#include "ormelin/inbox/InboxItemView.h"
#include "ormelin/inbox/InboxModel.h"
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
constexpr Point LIST_PLACE{42, 112};
constexpr double LIST_WIDTH = 370;
constexpr double LIST_HEIGHT = 354;
constexpr double ROW_PITCH = 96;
// Sizes here are unscaled. Four rows take 4 * 96 = 384, hardly more than the list's height of 354,
// so dragging begins with a fifth entry.
constexpr size_t ENTRIES_WITHOUT_DRAGGING = 4;

// So much of the list stays below the top of its area when it is dragged to its end.
constexpr double KEPT_HEIGHT = 336;

} // namespace

std::shared_ptr<InboxView> InboxView::create(std::shared_ptr<InboxModel> model)
{
    auto view = std::make_shared<InboxView>(std::move(model));
    view->show();
    return view;
}

void InboxView::show()
{
    MobileMapScreen::disable();
    EventBroadcaster::addEventListener(InboxEvent::REMOVE_ENTRY, {this, &InboxView::onRemoveEntry});

    const auto content = vec::Clip::create("mcInbox");
    content->text("$title")->setText(LanguageData::localize(LanguageKey::INBOX));
    dim(GpuGlobal::CONTAINER, DARKNESS);
    build(content, LevelData::SCALE);
    onTap("$close", {this, [] {
                         AnalyticsController::getInstance().trackEvent("inbox", "click", "inbox");
                         InboxController::getInstance().hide();
                     }});
    // Needs the container that build() has set up, and comes before slideIn() so that the rows
    // travel with the window.
    createItems();
    slideIn();
}

void InboxView::createItems()
{
    const double scale = LevelData::SCALE;
    list_.holder->setPosition(LIST_PLACE * scale);
    list_.holder->setClipRect(Rect{0, 0, LIST_WIDTH * scale, LIST_HEIGHT * scale});
    gpuObject->container->addChild(list_.holder);

    const auto& entries = model_->vEntries;
    for (size_t i = 0; i < std::min(entries.size(), InboxModel::BATCH_SIZE); ++i) {
        if (entries[i].entryType != InboxEntryType::INBOX_LEVEL_UNLOCK_REQUEST) {
            // Counted by rows and not by i, so a skipped unlock request leaves no gap in the list.
            const double y = static_cast<double>(rows_.size()) * ROW_PITCH * scale;
            rows_.push_back(std::make_shared<InboxItemView>(entries[i], list_.container, y));
        }
    }
    if (entries.size() > ENTRIES_WITHOUT_DRAGGING) {
        // The limit is a function, as the list's height changes when rows go. At scale 1, a list
        // 576 high can be dragged by 576 - 336 = 240.
        list_.startDragging(DragList::Axis::vertical,
                            [this, scale] { return list_.container->height() - KEPT_HEIGHT * scale; });
    }
}

void InboxView::onRemoveEntry(const InboxEvent& event)
{
    // Finds nothing when acceptAll() sent the event, since the model has already dropped the
    // entry; the rest is still needed.
    model_->removeEntryByRequestID(event.requestID);
    if (model_->hasEntries()) {
        restack();
    } else {
        InboxController::getInstance().hide();
    }
}

void InboxView::restack()
{
    double height = 0;
    for (const auto& row : rows_) {
        if (!row->isLeaving()) {
            row->moveTo(height);
            height += ROW_PITCH * LevelData::SCALE;
        }
    }
    // A list that was dragged to its end follows, or its last rows would move out of reach.
    if (const double lowest = std::min(KEPT_HEIGHT * LevelData::SCALE - height, 0.0); list_.container->y() < lowest) {
        // At scale 1, five remaining rows are 480 high and allow -144 at the lowest; two rows are
        // 192 high, so the limit is 0 and the list returns to its top. Delay, time and easing
        // match those of the rows, so both move together.
        Tween::to(this, list_.container, InboxItemView::MOVE_SECONDS)
            .y(lowest)
            .delay(InboxItemView::MOVE_DELAY)
            .ease(ease::quintIn);
    }
}

void InboxView::hide()
{
    list_.holder->setTouchable(false);
    SlidingWindow::hide();
}

void InboxView::destroy()
{
    if (!isDestroyed()) {
        // The rows go before the base class takes down the container that holds their graphics.
        rows_.clear();
        SlidingWindow::destroy();
        MobileMapScreen::enable();
    }
}

} // namespace ormelin
