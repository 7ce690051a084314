#include "ormelin/display/loading/DataLoaderView.h"

#include "ormelin/display/loading/LoadingOverlay.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double FADE_SECONDS = 0.2;

} // namespace

void DataLoaderView::create(const ContainerPtr& parent)
{
    if (content_) {
        return;
    }
    content_ = LoadingOverlay::cover(*parent, "mcLoadingScreen", "DataLoaderView");
    if (tween) {
        Tween::from(this, content_, FADE_SECONDS).alpha(0).ease(ease::quintOut);
    }
}

void DataLoaderView::destroy()
{
    dropCallbacks();
    DestroyUtil::remove(content_);
}

} // namespace ormelin
