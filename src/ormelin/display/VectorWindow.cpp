#include "ormelin/display/VectorWindow.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/ClassicButton.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace ormelin {

namespace {

constexpr double SECONDS = 0.4;

} // namespace

void VectorWindow::open(std::string_view clipName, std::string_view viewName, double darkness)
{
    keepAlive();
    MobileMapScreen::disable();
    backdrop_ = GraphicsUtil::getRectangle(0x000000, darkness, StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    StageUtil::STAGE->addChild(backdrop_);

    content = vec::Clip::create(clipName);
    content->setName(viewName);
    content->setScale(LevelData::SCALE);
    StageUtil::centerXY(*content);
    StageUtil::STAGE->addChild(content);

    Tween::from(this, backdrop_, SECONDS).alpha(0).ease(ease::quintOut);
    Tween::from(this, content, SECONDS).x(-content->width()).ease(ease::quintOut);
}

void VectorWindow::addButton(std::string_view name, std::string_view label, Callback<> onClick)
{
    const auto clip = content->clip(name);
    clip->text("$text")->setText(label);
    buttons_.push_back(std::make_shared<ClassicButton>(clip, std::move(onClick)));
}

void VectorWindow::close(Exit exit, Callback<> onGone)
{
    for (const auto& button : std::exchange(buttons_, {})) {
        button->destroy();
    }
    auto leaving = Tween::to(this, content, SECONDS).ease(ease::quintOut);
    exit == Exit::slide ? leaving.x(-content->width()) : leaving.alpha(0);
    Tween::to(this, backdrop_, SECONDS).alpha(0).ease(ease::quintOut).onComplete({this, [this, onGone] {
                                                                                      DestroyUtil::remove(backdrop_);
                                                                                      DestroyUtil::remove(content);
                                                                                      release();
                                                                                      onGone();
                                                                                  }});
}

} // namespace ormelin
