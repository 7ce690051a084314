#include "ormelin/net/ConnectionErrorView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/ClassicButton.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace ormelin {

namespace {

constexpr double SLIDE_SECONDS = 0.4;

} // namespace

void ConnectionErrorView::create()
{
    if (!std::exchange(isCreated, true)) {
        std::make_shared<ConnectionErrorView>()->show(*StageUtil::STAGE);
    }
}

void ConnectionErrorView::show(vec::Container& parent)
{
    keepAlive();
    MobileMapScreen::disable();

    // A flow that ends here may have raised the busy view twice.
    DataLoaderEvent::lower();
    DataLoaderEvent::lower();

    backdrop_ =
        GraphicsUtil::getRectangle(0x000000, Dimmer::USUAL_DARKNESS, StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    parent.addChild(backdrop_);

    content_ = vec::Clip::create("mcConnectionError");
    content_->setName("ConnectionErrorView");
    content_->setScale(LevelData::SCALE);
    StageUtil::centerXY(*content_);
    parent.addChild(content_);

    const auto cancel = content_->clip("$cancel");
    content_->text("$title")->setText(LanguageData::localize(LanguageKey::FAILED_TO_CONNECT_ORM));
    content_->text("$description")->setHtmlText(LanguageData::localize(LanguageKey::CHECK_CONNECTION_ORM));
    cancel->text("$text")->setText(LanguageData::localize(LanguageKey::TO_CONTINUE));
    button_ = std::make_shared<ClassicButton>(cancel, Callback<>{this, &ConnectionErrorView::hide});

    Tween::from(this, backdrop_, SLIDE_SECONDS).alpha(0).ease(ease::quintOut);
    Tween::from(this, content_, SLIDE_SECONDS).x(-content_->width()).ease(ease::quintOut);
}

void ConnectionErrorView::hide()
{
    DestroyUtil::destroy(button_);
    Tween::to(this, backdrop_, SLIDE_SECONDS).alpha(0).ease(ease::quintOut);
    Tween::to(this, content_, SLIDE_SECONDS)
        .x(-content_->width())
        .ease(ease::quintOut)
        .onComplete({this, &ConnectionErrorView::destroy});
}

void ConnectionErrorView::destroy()
{
    DestroyUtil::remove(backdrop_);
    DestroyUtil::remove(content_);
    isCreated = false;
    MobileMapScreen::enable();
    release();
}

} // namespace ormelin
