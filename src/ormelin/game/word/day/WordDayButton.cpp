/*
 * Wires a clip to the word of the day: one callback of the button opens the window through the
 * controller, the other shows the tip, and the pointer leaving the clip removes it.
 */
#include "ormelin/game/word/day/WordDayButton.h"

#include "ormelin/display/ClassicButton.h"
#include "ormelin/game/word/day/WordDayController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

WordDayButton::WordDayButton(const ClipPtr& clip)
    : button_(std::make_shared<ClassicButton>(
          clip, Callback<>{&WordDayController::getInstance(), &WordDayController::createView},
          Callback<>{this, &WordDayButton::showTip}))
{
    clip->pointerOut.add({this, [this] { DestroyUtil::remove(tip_); }});
}

void WordDayButton::showTip()
{
    const auto& model = WordDayController::getInstance().model;
    vec::Container* parent = button_->content->parent();
    // Without a word there is nothing to show, and a tip that is still up must not get a second
    // one over it.
    if (!model || tip_ || !parent) {
        return;
    }
    tip_ = vec::Clip::create("mcWordDayOver");
    tip_->text("$title")->setText(LanguageData::localize(LanguageKey::WORD_OF_THE_DAY));
    tip_->text("$word")->setText(model->word);
    tip_->setTouchable(false);
    const Rect button = button_->content->bounds();
    // Centred below the button, in the coordinates of the parent they share.
    tip_->setPosition(button.center().x - tip_->width() / 2, button.bottom());
    parent->addChild(tip_);

    constexpr double fadeSeconds = 0.4;
    Tween::from(this, tip_, fadeSeconds).alpha(0);
}

} // namespace ormelin
