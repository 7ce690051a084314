/*
 * Lays a backdrop and a stage window over the locked map, and later moves both out together.
 * close() silences the buttons first, and its last step, once the backdrop has faded, calls onGone
 * and removes the window.
 */
#include "ormelin/display/VectorWindow.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace ormelin {

void VectorWindow::open(std::string_view clipName, std::string_view viewName, double darkness)
{
    MobileMapScreen::disable();
    backdrop_ = GraphicsUtil::getRectangle(0x000000, darkness, StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    // Added before present() adds the content to the same stage, so that it lies beneath the box.
    StageUtil::STAGE->addChild(backdrop_);
    present(vec::Clip::create(clipName), viewName, LevelData::SCALE);

    Tween::from(this, backdrop_, SLIDE_SECONDS).alpha(0).ease(ease::quintOut);
}

void VectorWindow::addButton(std::string_view name, std::string_view label, Callback<> onClick)
{
    content->clip(name)->text("$text")->setText(label);
    // The base must be named, because this class's addButton() hides the one it inherits.
    StageWindow::addButton(name, std::move(onClick));
}

void VectorWindow::close(Exit exit, Callback<> onGone)
{
    releaseButtons();
    auto leaving = Tween::to(this, content, SLIDE_SECONDS).ease(ease::quintOut);
    exit == Exit::slide ? leaving.x(-content->width()) : leaving.alpha(0);
    const auto finish = [this, onGone = std::move(onGone)] {
        // The base's remove() knows only the content, so the backdrop has to be taken down here.
        DestroyUtil::remove(backdrop_);

        // In this order, since the removal drops the window's callbacks.
        onGone();
        remove();
    };
    Tween::to(this, backdrop_, SLIDE_SECONDS).alpha(0).ease(ease::quintOut).onComplete({this, finish});
}

} // namespace ormelin
