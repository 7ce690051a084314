/*
 * Flips a flag on each click and shows the matching frame of the clip, which may leave the clicks
 * to its parent.
 */
#include "ormelin/display/CheckBox.h"

#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;

} // namespace

CheckBox::CheckBox(ClipPtr clip, Callback<> onClick, bool useParent)
    : clip_(std::move(clip)), button_(clip_), onClick_(std::move(onClick))
{
    if (useParent && clip_->parent()) {
        button_ = sharedFrom(clip_->parent());
    }
    button_->setButton(true);
    button_->clicked.add({this, &CheckBox::onClick});
    clip_->gotoAndStop(ON_FRAME);
}

void CheckBox::onClick()
{
    if (clip_) {
        // Flipped before the callback runs, so the callback reads the new state.
        enabled = !enabled;
        clip_->gotoAndStop(enabled ? ON_FRAME : OFF_FRAME);
        onClick_();
    }
}

void CheckBox::destroy()
{
    dropCallbacks();
    clip_ = nullptr;
    // Moving the pointer out leaves the member null, so a second call finds no button.
    if (const auto button = std::move(button_)) {
        button->setButton(false);
    }
}

} // namespace ormelin
