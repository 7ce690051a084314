#include "ormelin/game/power/MobilePowerItemView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/power/PowerModel.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/power/PowersLevel.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/language/LanguageData.h"
#include "platform/gpu/Button.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double BUTTON_SCALE = 1.1;

// From the tap.
constexpr double USE_DELAY = 0.1;
constexpr double REDRAW_DELAY = 0.2;
constexpr double POUCH_CLOSES_PANEL_DELAY = 0.3;
// From the drawing of the button.
constexpr double DEAF_SECONDS = 0.1;

void closePanel()
{
    if (const auto panel = PowersController::getInstance().view) {
        panel->close();
    }
}

} // namespace

MobilePowerItemView::MobilePowerItemView(std::shared_ptr<PowerModel> power)
    : model(std::move(power)), content_(vec::Clip::create("mcPowersItem"))
{
    content_->text("$level")->setText(std::to_string(PowersLevel::getLevelByName(model->name)));
    content_->child("$level")->setVisible(true);
    content_->child("$price")->setVisible(false);
    content_->child("$amount")->setVisible(false);
}

void MobilePowerItemView::unlock(int cost)
{
    isUnlocked_ = true;
    cost_ = cost;
    content_->clip("$base")->gotoAndStop("unlocked");
    content_->clip("$icon")->gotoAndStop(PowerNames::getPowerId(model->name));
    content_->child("$level")->setVisible(false);
    content_->clip("$price")->text("$text")->setText(std::to_string(cost));
    setAmount(model->amount());
}

void MobilePowerItemView::setAmount(int amount)
{
    amount_ = amount;
    content_->clip("$amount")->text("$text")->setText(std::to_string(amount));
    content_->child("$amount")->setVisible(amount > 0);
    content_->child("$price")->setVisible(amount <= 0);
}

void MobilePowerItemView::createButton(const SpritePtr& panel, Point position)
{
    panel_ = panel;
    button = gpu::Button::create(drawFace());
    button->setButtonName("power_" + model->name);
    button->setPosition(position);
    panel->addChild(button);
    if (isUnlocked_) {
        addEventsSoon();
    }
}

void MobilePowerItemView::removeEvents()
{
    dropCallbacks();
}

void MobilePowerItemView::destroy()
{
    removeEvents();
    if (const auto gone = std::move(button)) {
        gone->dispose();
    }
}

// A face shows no more than the power, whether it is unlocked, its price and the units held, and is kept for as long
// as these stay the same.
TexturePtr MobilePowerItemView::drawFace() const
{
    const std::string state = isUnlocked_ ? fmt::format("{}_{}", cost_, amount_) : "locked";
    const std::string look = fmt::format("{}_{}_{}", state, LanguageData::LANGUAGE, LevelData::SCALE);
    return TextureData::latest("mcPowersItem_" + model->name, look, [this] {
        content_->setScale(1);
        return TextureUtil::getTextureAndApplyScale(*content_, BUTTON_SCALE * LevelData::SCALE);
    });
}

void MobilePowerItemView::addEventsSoon()
{
    delayedCall(DEAF_SECONDS, {this, [this] { button->triggered.add({this, &MobilePowerItemView::onTap}); }});
}

void MobilePowerItemView::onTap()
{
    const auto isInPanel = [this] { return button->parent() == panel_.lock().get(); };
    const auto redrawOnceInPanel = [this, isInPanel] {
        callWhen(isInPanel, {this, &MobilePowerItemView::redrawButton});
    };
    delayedCall(USE_DELAY, {this, [this] { PowersController::getInstance().usePower(*this); }});
    delayedCall(REDRAW_DELAY, {this, redrawOnceInPanel});
    if (model->name == PowerNames::BAG) {
        delayedCall(POUCH_CLOSES_PANEL_DELAY, {this, closePanel});
    }
}

void MobilePowerItemView::redrawButton()
{
    button->setTextures(drawFace());
    button->triggered.remove({this, &MobilePowerItemView::onTap});
    addEventsSoon();
}

} // namespace ormelin
