#include "ormelin/display/loading/LoadingOverlay.h"

#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

std::string LoadingOverlay::loadingText()
{
    return (LanguageData::DATA ? LanguageData::localize(LanguageKey::LOADING) : "Loading") + "...";
}

void LoadingOverlay::show(std::string_view clipName, std::string_view viewName, vec::Container& parent)
{
    keepAlive();
    content = vec::Clip::create(clipName);
    content->setName(viewName);
    content->text("$text")->setText(loadingText());
    content->scaleBy(StageUtil::STAGE_HEIGHT / content->height());
    StageUtil::centerXY(*content);
    parent.addChild(content);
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
