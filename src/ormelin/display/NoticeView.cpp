/*
 * Shows a localized notice with one button, and on closing enables the map again only if it was
 * enabled at opening.
 */
#include "ormelin/display/NoticeView.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "platform/vector/Clip.h"

namespace ormelin {

void NoticeView::create(std::string_view titleKey, std::string_view textKey)
{
    // The pointer made here is gone after this statement. The window lives on because open()
    // reaches StageWindow::present(), which calls keepAlive().
    std::make_shared<NoticeView>()->show(titleKey, textKey);
}

void NoticeView::show(std::string_view titleKey, std::string_view textKey)
{
    // This must be read before open(), which locks the map.
    wasMapEnabled_ = MobileMapScreen::isEnable;
    open("mcNotice", "NoticeView", Dimmer::USUAL_DARKNESS);
    content->text("$title")->setText(LanguageData::localize(titleKey));
    content->text("$description")->setHtmlText(LanguageData::localize(textKey));
    addButton("$ok", LanguageData::localize(LanguageKey::TO_CONTINUE), {this, &NoticeView::hide});
}

void NoticeView::hide()
{
    close(Exit::slide, {this, [this] {
                            if (wasMapEnabled_) {
                                MobileMapScreen::enable();
                            }
                        }});
}

} // namespace ormelin
