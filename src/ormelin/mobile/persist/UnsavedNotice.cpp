/*
 * Puts up the notice about unsaved data as soon as the map is free, whether the store failed
 * before watch() was called or fails later.
 */
#include "ormelin/mobile/persist/UnsavedNotice.h"

#include "ormelin/display/NoticeView.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MapController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

namespace {

void tellWhenFree()
{
    callWhen(MapController::isFree,
             {programOwner(), [] { NoticeView::create(LanguageKey::NOT_SAVED_ORM, LanguageKey::NOT_SAVED_TEXT_ORM); }});
}

} // namespace

void UnsavedNotice::watch()
{
    SharedObjectPersist& persist = SharedObjectPersist::getInstance();
    // A failure that came before this call is asked for here, since the listener below is added
    // only afterwards.
    if (persist.hasFailed()) {
        tellWhenFree();
    } else {
        persist.cannotSave.add({programOwner(), &tellWhenFree});
    }
}

} // namespace ormelin
