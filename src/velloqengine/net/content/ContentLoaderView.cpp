/*
 * Centres a mark in its parent on construction and takes it out again on destroy().
 */
#include "velloqengine/net/content/ContentLoaderView.h"

#include "platform/vector/Container.h"

namespace velloqengine {

ContentLoaderView::ContentLoaderView(VectorPtr mark, vec::Container& parent) : mark_(std::move(mark))
{
    // Halves are made whole before subtracting: a parent 100 wide and a mark 30 wide give 50 - 15
    // = 35.
    mark_->setPosition(toInt(parent.width() / 2) - toInt(mark_->width() / 2),
                       toInt(parent.height() / 2) - toInt(mark_->height() / 2));
    parent.addChild(mark_);
}

void ContentLoaderView::destroy()
{
    mark_->removeFromParent();
}

} // namespace velloqengine
