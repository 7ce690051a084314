/*
 * Puts a clip on the vector stage, slides it in from the left and holds its buttons. present()
 * must come before addButton(), which looks its button up in the content, and remove() ends the
 * window.
 */
#include "ormelin/display/StageWindow.h"

#include "ormelin/display/ClassicButton.h"
#include "ormelin/display/OpenWindows.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"

namespace ormelin {

namespace {

void scaleToStage(vec::Clip& clip, std::optional<double> scale)
{
    // Without a given scale, a clip 800 wide on a stage 1200 wide is scaled to 1.5.
    clip.setScale(scale.value_or(StageUtil::STAGE_WIDTH / clip.width()));
}

} // namespace

void StageWindow::presentAhead(const ClipPtr& clip, std::optional<double> scale)
{
    scaleToStage(*clip, scale);
    vec::Stage::instance()->drawAhead(clip);
}

void StageWindow::present(ClipPtr clip, std::string_view name, std::optional<double> scale)
{
    keepAlive();
    content = std::move(clip);
    content->setName(name);
    scaleToStage(*content, scale);
    StageUtil::centerXY(*content);
    StageUtil::STAGE->addChild(content);
    OpenWindows::opened(content);
    // Like every window, it takes no touch before it has come to rest.
    content->setTouchable(false);
    // The tween ends where the clip stands now, so the scaling and centring must be done before
    // it.
    Tween::from(this, content, SLIDE_SECONDS)
        .x(-content->width())
        .ease(ease::quintOut)
        .onComplete({this, [this] {
                         if (content) {
                             content->setTouchable(true);
                         }
                     }});
}

void StageWindow::addButton(std::string_view name, Callback<> onClick, bool useBack)
{
    buttons_.push_back(std::make_shared<ClassicButton>(content->clip(name), std::move(onClick), Callback<>{}, useBack));
}

void StageWindow::releaseButtons()
{
    // The buttons stop answering but stay in the list until remove(), so the window can still play
    // its way out.
    for (const auto& button : buttons_) {
        button->removeEvents();
    }
}

void StageWindow::remove()
{
    // Callbacks go first, so that none acts on content that is gone; release() goes last, since
    // the object may end there.
    dropCallbacks();
    buttons_.clear();
    DestroyUtil::remove(content);
    OpenWindows::closed();
    release();
}

} // namespace ormelin
