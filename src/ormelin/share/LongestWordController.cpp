/*
 * Keeps at most one card on offer and sends its photo to the server. A click on the card leads
 * back here, to shareImage, once the player has granted the permission and the token is saved. The
 * reply updates the record length and is tracked if it has an image.
 */
#include "ormelin/share/LongestWordController.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/share/LongestWordItem.h"
#include "platform/gpu/Pictures.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double RETRY_SECONDS = 1;
constexpr int JPEG_QUALITY = 100;

} // namespace

void LongestWordController::createCard(std::shared_ptr<const Bitmap> snapshot, const std::string& word)
{
    if (LevelController::getInstance().isLevelEnded && !LevelResultController::getInstance().view) {
        // The closure copies the word and shares the snapshot, for the caller's references may be
        // gone by the next try.
        delayedCall(RETRY_SECONDS, {this, [=, this] { createCard(snapshot, word); }});
        return;
    }
    destroy();
    card_ = LongestWordItem::create(std::move(snapshot), word);
    GameRequestController::getInstance().trackLongestWord(word, "create");
}

void LongestWordController::destroy()
{
    if (card_) {
        // The member is emptied before hide runs; the card keeps itself alive until it has slid
        // out.
        std::exchange(card_, nullptr)->hide();
    }
}

void LongestWordController::shareImage(const Bitmap& snapshot, const std::string& word)
{
    const auto onShared = [this, word](const Value& reply) {
        // A shorter word later leaves the record alone: after 9 letters, 7 still gives 9.
        sharedWordSize = std::max(sharedWordSize, static_cast<int>(text::length(word)));
        if (reply.has("image")) {
            GameRequestController::getInstance().trackLongestWord(word, "share");
        }
    };
    GameRequestController::getInstance().shareImage(encodeJpeg(snapshot, JPEG_QUALITY),
                                                    LanguageData::localize(LanguageKey::TAV_BIGGEST_WORD), word,
                                                    {this, onShared});
}

} // namespace ormelin
