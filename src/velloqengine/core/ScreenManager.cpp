/*
 * Keeps the screens by id and moves between them in two steps: changeTo() builds and shows, then
 * the screens' own reports over the event bus finish the switch. A replaced screen stays current
 * until the new one has arrived, and is destroyed once it has reported its exit. The input lock is
 * separate and follows its own two events.
 */
#include "velloqengine/core/ScreenManager.h"

#include "platform/vector/Stage.h"
#include "velloqengine/display/AbstractScreen.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/events/ScreenEvent.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace velloqengine {

void ScreenManager::init(ContainerPtr root)
{
    root_ = std::move(root);
    // Screens are forgotten here, so they have to be added after init().
    screens_.clear();
    EventBroadcaster::addEventListener(ScreenEvent::TRANSITION_IN_COMPLETE,
                                       {this, &ScreenManager::onTransitionInComplete});
    EventBroadcaster::addEventListener(ScreenEvent::TRANSITION_OUT_COMPLETE,
                                       {this, &ScreenManager::onTransitionOutComplete});
    EventBroadcaster::addEventListener(ScreenEvent::LOCK, {this, &ScreenManager::onLock});
    EventBroadcaster::addEventListener(ScreenEvent::UNLOCK, {this, &ScreenManager::onUnlock});
}

void ScreenManager::add(std::shared_ptr<AbstractScreen> screen)
{
    const std::string id = screen->id;
    screens_[id] = std::move(screen);
}

void ScreenManager::remove(std::string_view id)
{
    screens_.erase(std::string(id));
}

void ScreenManager::changeTo(std::string_view id, bool destroyCurrentScreen, bool buildAndChange)
{
    const auto incoming = getScreenById(id);
    if (!incoming || incoming == current_) {
        return;
    }
    // Null when there is no current screen or it is to be kept. Going from A to B with destruction
    // sets next_ to B and leaves A current; keeping A makes B current at once and puts A in last_.
    const auto outgoing = destroyCurrentScreen ? current_ : nullptr;
    if (outgoing) {
        next_ = incoming;
    } else {
        last_ = std::exchange(current_, incoming);
    }

    if (buildAndChange) {
        incoming->build();
    }
    // The new screen is shown before the old one starts to hide, so the stage is not left empty
    // between them.
    incoming->show(root_);
    if (outgoing) {
        outgoing->hide();
    }
}

std::shared_ptr<AbstractScreen> ScreenManager::getScreenById(std::string_view id) const
{
    const auto entry = screens_.find(id);
    return entry == screens_.end() ? nullptr : entry->second;
}

std::string ScreenManager::getCurrentScreenId() const
{
    return current_ ? current_->id : "";
}

void ScreenManager::onTransitionInComplete(const ScreenEvent& event)
{
    // Only the awaited screen ends the switch. The move empties next_, which makes isSwitching()
    // false again.
    if (next_ && next_ == getScreenById(event.id)) {
        current_ = std::move(next_);
    }
}

void ScreenManager::onTransitionOutComplete(const ScreenEvent& event)
{
    if (const auto screen = getScreenById(event.id)) {
        // The screen stays registered after this, so a later changeTo() can build it again.
        screen->destroy();
    }
    if (last_) {
        current_ = std::move(last_);
    }
}

void ScreenManager::onLock()
{
    // Locks do not nest: a second LOCK adds no sheet, and a single UNLOCK takes the lock away.
    if (!lock_) {
        const auto& stage = vec::Stage::instance();
        lock_ = GraphicsUtil::getRectangle(0x000000, 0, stage->stageWidth(), stage->stageHeight());
        stage->addChild(lock_);
    }
}

void ScreenManager::onUnlock()
{
    if (const auto lock = std::move(lock_)) {
        lock->removeFromParent();
    }
}

} // namespace velloqengine
