/*
 * Keeps the word of the day and follows it from the server's reply to the prize. checkWord() only
 * asks the server to save a match; the prize is owed and the banner shown in onSaved(), once the
 * server has confirmed. The window is separate and needs only the model.
 */
#include "ormelin/game/word/day/WordDayController.h"

#include "ormelin/game/word/day/WordDayCompleteView.h"
#include "ormelin/game/word/day/WordDayView.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/reward/OwedPrizes.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"
#include "velloqengine/utils/StringUtil.h"

namespace ormelin {

void WordDayController::init()
{
    GameRequestController::getInstance().getDayWord({this, [this](const Value& reply) {
                                                         if (reply["word"].isRecord()) {
                                                             setData(reply["word"]);
                                                         }
                                                     }});
}

void WordDayController::setData(const Value& word)
{
    model = {word["id"].toText(), word["word"].toText(), StringUtil::stringToBoolean(word["received"])};
}

void WordDayController::checkWord(std::string_view word)
{
    if (model && !model->received && model->word == word) {
        GameRequestController::getInstance().saveDayWord(model->id, {this, &WordDayController::onSaved});
    }
}

void WordDayController::onSaved(const Value& reply)
{
    // The flag is set only on success, so a failed save can be tried again. If two saves are under
    // way, the second reply finds the flag set and pays nothing.
    if (model && reply["success"].toBool() && !std::exchange(model->received, true)) {
        GameAnalyticsController::getInstance().trackDesignEvent("WordOfDay:Complete");
        WordDayCompleteView::create(*model, OwedPrizes::owe(model->prize(), "dayword"));
    }
}

void WordDayController::createView()
{
    if (!view_) {
        isCreated = true;
        view_ = std::make_shared<WordDayView>();
        constexpr double retrySeconds = 1;
        // The window may be asked for before the word has arrived. The view, not the controller,
        // owns the callback, because it is of use only to that view.
        callWhen([this] { return model.has_value(); }, {view_.get(), [this] { view_->show(*model); }}, retrySeconds);
    }
}

void WordDayController::destroyView()
{
    DestroyUtil::destroy(view_);
}

} // namespace ormelin
