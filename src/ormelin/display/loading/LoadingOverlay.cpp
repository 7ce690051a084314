#include "ormelin/display/loading/LoadingOverlay.h"

#include "ormelin/display/loading/LoadingBackdrop.h"
#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Stage.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// Null where the art lies on the loading screens' picture, that is still being decoded, and `mayWait` is false.
ClipPtr createArt(std::string_view clipName, std::string_view viewName, bool mayWait = true)
{
    auto clip = vec::Clip::create(clipName);
    clip->setName(viewName);
    clip->text("$text")->setText(LoadingOverlay::text());
    if (const auto backdrop = clip->findClip("$bg")) {
        if (!mayWait && !LoadingBackdrop::isReady()) {
            return nullptr;
        }
        LoadingBackdrop::showIn(*backdrop);
    }
    clip->scaleBy(StageUtil::STAGE_HEIGHT / clip->height());
    return clip;
}

} // namespace

ClipPtr LoadingOverlay::cover(vec::Container& parent, std::string_view clipName, std::string_view viewName)
{
    auto clip = make(clipName, viewName);
    parent.addChild(clip);
    return clip;
}

std::string LoadingOverlay::text()
{
    return (LanguageData::DATA ? LanguageData::localize(LanguageKey::LOADING) : "Loading") + "...";
}

ClipPtr LoadingOverlay::make(std::string_view clipName, std::string_view viewName)
{
    auto clip = createArt(clipName, viewName);
    StageUtil::centerXY(*clip);
    return clip;
}

bool LoadingOverlay::drawAhead(std::string_view clipName, const void* keeper,
                               const std::function<void(vec::Clip&)>& dress, bool fades)
{
    // Not while the loading screens' picture is still being decoded, which the main thread would wait for.
    const auto opaque = createArt(clipName, "", false);
    if (!opaque) {
        return false;
    }
    // Fading, it is drawn as a whole; once opaque, part by part. Where it stands counts for art larger than the stage.
    if (fades) {
        const auto fading = createArt(clipName, "");
        if (dress) {
            dress(*fading);
        }
        fading->setAlpha(0.5);
        StageUtil::centerXY(*fading);
        vec::Stage::instance()->drawAhead(fading, keeper);
    }
    if (dress) {
        dress(*opaque);
    }
    StageUtil::centerXY(*opaque);
    vec::Stage::instance()->drawAhead(opaque, keeper);
    return true;
}

void LoadingOverlay::show(std::string_view clipName, std::string_view viewName, vec::Container& parent)
{
    keepAlive();
    content = cover(parent, clipName, viewName);
    EventBroadcaster::addEventListener(PreloaderEvent::DESTROY, {this, &LoadingOverlay::destroy});
}

void LoadingOverlay::destroy()
{
    if (content) {
        dropCallbacks();
        DestroyUtil::remove(content);
        onRemoved();
        release();
    }
}

} // namespace ormelin
