/*
 * Draws the marker of a hand slot and, on a tap, a panel beside it that sells the slot.
 * createImage() must come first, since the panel is placed by the marker. The tap handler switches
 * between openOffer() and closeOffer(), with `offer_` telling which state holds. The purchase
 * itself is left to LevelController.
 */
#include "ormelin/game/level/view/MobilePieceSpot.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/MobileLevelData.h"
#include "ormelin/game/level/flow/SeventhSlot.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreCurrencyUtil.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionOptionsModel.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

ClipPtr createOfferArt()
{
    auto art = vec::Clip::create("mcPowerPieceSeven");
    const std::string unlock = LanguageData::localize(LanguageKey::UNLOCKS_ON_LEVEL__ORM);
    // Only the first line break becomes a space, and the level number follows directly: "a<br>b "
    // with level 9 would read "a b 9".
    art->text("$text")->setText(text::replaceFirst(unlock, "<br>", " ") + std::to_string(SeventhSlot::UNLOCK_LEVEL));
    art->clip("$or")->text("$text")->setText(LanguageData::localize(LanguageKey::OR_NOW_));
    art->clip("$button")->text("$text")->setText(
        StoreCurrencyUtil::format(TransactionOptionsModel::getProduct(Transaction::SEVENTH_PIECE)));
    return art;
}

} // namespace

void MobilePieceSpot::createImage(Point position)
{
    image = gpu::Image::create(TextureData::get("piece_spot", [] {
        return TextureUtil::getTextureAndApplyScale(*vec::Clip::create("mcPieceSpot"), MobileLevelData::PIECE_SCALE);
    }));
    image->setPosition(position);
    // An enabled slot gets an image too, just a hidden one, so `image` is set for both kinds.
    image->setVisible(!enabled);
    image->setButtonName("seventh_slot");
    image->touched.add({this, [this](const gpu::Touch& touch) {
                            // Acts on release, and only while a level view exists.
                            if (touch.phase == gpu::TouchPhase::ended && LevelController::getInstance().view) {
                                offer_ ? closeOffer() : openOffer();
                            }
                        }});
    GpuGlobal::CONTAINER->addChild(image);
}

void MobilePieceSpot::openOffer()
{
    const double scale = MobileLevelData::PIECE_SCALE;
    const ClipPtr art = createOfferArt();
    const ClipPtr buttonArt = art->clip("$button");
    // The button is cut out before the panel is drawn, or the picture would hold a dead copy of it
    // under the live one.
    art->removeChild(buttonArt);
    const ImagePtr picture = ImageUtil::getImageAndAplyScaleToDisplay(*art, scale);
    const auto buy = ButtonUtil::getButton(*buttonArt, scale, "buy_slot",
                                           {this, [] { LevelController::getInstance().buySeventhSlot(); }});
    // The art's position is unscaled: (40, 30) at a scale of 2 becomes (80, 60), which matches the
    // scaled picture.
    buy->setPosition(buttonArt->position() * scale);

    offer_ = gpu::Sprite::create();
    offer_->addChild(picture);
    offer_->addChild(buy);
    // Flush with the right edge of the stage and resting on the marker: a marker at y 500 and a
    // panel 120 high give y 380.
    offer_->setPosition(StageUtil::STAGE_WIDTH - picture->width(), image->y() - picture->height());
    GpuGlobal::CONTAINER->addChild(offer_);
}

void MobilePieceSpot::closeOffer()
{
    // The tap handler relies on `offer_` being null after this. destroy() comes here as well,
    // whether or not a panel is open.
    DestroyUtil::remove(offer_);
}

// The panel is raised last, so it stays above the marker.
void MobilePieceSpot::setIndex()
{
    if (image) {
        image->bringToFront();
    }
    if (offer_) {
        offer_->bringToFront();
    }
}

void MobilePieceSpot::destroy()
{
    dropCallbacks();
    closeOffer();
    DestroyUtil::remove(image);
}

} // namespace ormelin
