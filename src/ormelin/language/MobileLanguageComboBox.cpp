/*
 * Draws the picker as buttons made from vector clips. A non-empty items_ is what marks the list as
 * open, so toggleList, close and drawButton test it instead of a separate flag. A tap on the main
 * button runs toggleList, and a tap on an item runs choose, which switches the language, closes
 * the list and tells the listeners. The main button is not relabelled in place: drawButton makes a
 * new one for each change of state or language.
 */
#include "ormelin/language/MobileLanguageComboBox.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/loading/DataLoaderView.h"
#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageEvent.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/language/LanguageUtil.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

struct Item {
    std::string_view label;
    std::string_view name;
};

// From the button upwards.
constexpr Item ITEMS[] = {
    {"Português", "pt_BR"}, {"Español", "es_ES"}, {"English", "en_US"}, {"Français", "fr_FR"}, {"Deutsch", "de_DE"}};

// The dictionary usually ends the loading screen sooner.
constexpr double LONGEST_LOADING_SECONDS = 2;

} // namespace

MobileLanguageComboBox::MobileLanguageComboBox(SpritePtr panel, std::function<void(gpu::Button&)> place)
    : panel_(std::move(panel)), place_(std::move(place))
{
    drawButton();
}

double MobileLanguageComboBox::width() const
{
    return button_->width();
}

void MobileLanguageComboBox::show()
{
    button_->setVisible(true);
}

void MobileLanguageComboBox::hide()
{
    button_->setVisible(false);
}

void MobileLanguageComboBox::close()
{
    if (!items_.empty()) {
        toggleList();
    }
}

void MobileLanguageComboBox::toggleList()
{
    // New items are placed by the button that is still there. The redraw follows, when items_
    // already tells which way the arrow points.
    items_.empty() ? createItems() : destroyItems();
    drawButton();
}

void MobileLanguageComboBox::createItems()
{
    // A choice shows the loading screen.
    GameLoaderView::drawAhead();
    for (const Item& item : ITEMS) {
        // "pt_BR" gives "pt". The view points into a string literal, so the button's callback may
        // keep it.
        const std::string_view code = item.name.substr(0, 2);
        const auto clip = vec::Clip::create("mcLanguageItem");
        clip->text("$text")->setText(item.label);
        clip->clip("$flag")->gotoAndStop(code);

        const auto& button = items_.emplace_back(
            ButtonUtil::getButton(*clip, LevelData::SCALE, item.name, {this, [this, code] { choose(code); }}));
        // items_ already counts this button, so the first lies one height above the main button
        // and the fifth five. With the main button at x 100 and widths of 121 and 80, x becomes
        // 100 + 60 - 40 = 120.
        button->setPosition(button_->x() + (toInt(button_->width()) >> 1) - (toInt(button->width()) >> 1),
                            button_->y() - button->height() * static_cast<double>(items_.size()));
        panel_->addChild(button);
    }
}

void MobileLanguageComboBox::destroyItems()
{
    // items_ is empty before the first dispose, while the exchanged list keeps the buttons alive
    // through the loop.
    for (const auto& item : std::exchange(items_, {})) {
        item->dispose();
    }
}

void MobileLanguageComboBox::drawButton()
{
    const auto clip = vec::Clip::create("mcLanguageButton");
    clip->text("$text")->setText(LanguageData::localize(LanguageKey::LANGUAGE));
    if (!items_.empty()) {
        const auto arrow = clip->clip("$arrow");
        // The flip mirrors the arrow about its origin, so an arrow drawn downwards from there must
        // move by its height to fill the same space.
        arrow->setY(arrow->y() + arrow->height());
        arrow->setScaleY(-1);
    }

    if (button_) {
        button_->dispose();
    }
    button_ = ButtonUtil::getButton(*clip, LevelData::SCALE, "language", {this, &MobileLanguageComboBox::toggleList});
    place_(*button_);
    panel_->addChild(button_);
}

void MobileLanguageComboBox::choose(std::string_view code)
{
    GameLoaderView::create(*StageUtil::STAGE);
    delayedCall(LONGEST_LOADING_SECONDS,
                {this, [] { EventBroadcaster::broadcastEvent(PreloaderEvent(PreloaderEvent::DESTROY)); }});

    const auto& topBar = UserInterfaceController::getInstance().view;
    topBar->hideSettings();
    // drawButton below takes its label from LanguageData, so the switch comes before it.
    LanguageUtil::choose(code);
    // Ahead of its next showing, which would otherwise make its picture in the new language in its first frame.
    DataLoaderView::drawAhead();
    topBar->refreshLanguage();
    destroyItems();
    drawButton();
    EventBroadcaster::broadcastEvent(LanguageEvent(LanguageEvent::CHANGE_LANGUAGE, code));
}

} // namespace ormelin
