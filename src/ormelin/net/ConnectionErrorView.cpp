/*
 * Puts up a single connection-error box and gives the map back when it closes. create() and hide()
 * share the static isCreated, which guards against a second box.
 */
#include "ormelin/net/ConnectionErrorView.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "platform/vector/Clip.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

void ConnectionErrorView::create()
{
    // Sets the flag and tests its old value in one step, so repeated failures while the box is up
    // change nothing.
    if (!std::exchange(isCreated, true)) {
        std::make_shared<ConnectionErrorView>()->show();
    }
}

void ConnectionErrorView::show()
{
    // A flow that ends here may have raised the busy view twice.
    DataLoaderEvent::lower();
    DataLoaderEvent::lower();

    open("mcConnectionError", "ConnectionErrorView", Dimmer::USUAL_DARKNESS);
    content->text("$title")->setText(LanguageData::localize(LanguageKey::FAILED_TO_CONNECT_ORM));
    content->text("$description")->setHtmlText(LanguageData::localize(LanguageKey::CHECK_CONNECTION_ORM));
    addButton("$cancel", LanguageData::localize(LanguageKey::TO_CONTINUE), {this, &ConnectionErrorView::hide});
}

void ConnectionErrorView::hide()
{
    // The flag falls in the callback given to close(), not at the press of the button, so create()
    // opens no new box until that callback has run.
    close(Exit::slide, {this, [] {
                            isCreated = false;
                            MobileMapScreen::enable();
                        }});
}

} // namespace ormelin
