#include "ormelin/display/loading/DataLoaderView.h"

#include "ormelin/display/loading/LoadingOverlay.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double FADE_SECONDS = 0.2;
constexpr std::string_view CLIP = "mcLoadingScreen";

} // namespace

void DataLoaderView::create(const ContainerPtr& parent)
{
    if (content_) {
        return;
    }
    content_ = LoadingOverlay::cover(*parent, CLIP, "DataLoaderView");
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
    // It shows again and again, and is too large for the rasters of recent art.
    if (!isDrawnAhead_) {
        isDrawnAhead_ = LoadingOverlay::drawAhead(CLIP);
    }
}

} // namespace ormelin
