#include "ormelin/display/loading/DataLoaderView.h"

#include "ormelin/display/loading/LoadingOverlay.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double FADE_SECONDS = 0.2;
constexpr std::string_view CLIP = "mcLoadingScreen";
constexpr std::string_view NAME = "DataLoaderView";

} // namespace

void DataLoaderView::create(const ContainerPtr& parent)
{
    if (content_) {
        return;
    }
    // Another busy view may be showing it, or the language may have changed since.
    if (kept_ && !kept_->parent() && kept_->text("$text")->text() == LoadingOverlay::text()) {
        content_ = kept_;
        content_->setAlpha(1);
        StageUtil::centerXY(*content_);
    } else {
        content_ = LoadingOverlay::make(CLIP, NAME);
    }
    parent->addChild(content_);
    if (tween) {
        Tween::from(this, content_, FADE_SECONDS).alpha(0).ease(ease::quintOut);
    }
}

void DataLoaderView::destroy()
{
    dropCallbacks();
    DestroyUtil::remove(content_);
    drawAhead();
}

void DataLoaderView::drawAhead()
{
    // It shows again and again, at any time, and is too large for the rasters of recent art: it is kept for good.
    if (!isDrawnAhead_) {
        isDrawnAhead_ = LoadingOverlay::drawAhead(CLIP, &isDrawnAhead_);
        if (isDrawnAhead_) {
            keep();
        }
        return;
    }
    // After a change of language it is made again once, here, rather than at the first frame of every showing. The
    // stage lets go of the old one's picture with it.
    if (kept_ && !kept_->parent() && kept_->text("$text")->text() != LoadingOverlay::text()) {
        keep();
    }
}

void DataLoaderView::keep()
{
    kept_ = LoadingOverlay::make(CLIP, NAME);
    vec::Stage::instance()->prepareLayer(kept_);
}

} // namespace ormelin
