/*
 * Lays out the gold store in two layers: the window's own image, and the tiles on a sprite above
 * it. show() writes the friends' line before open() draws the clip, then adds the tiles and asks
 * for the pictures. Each picture that arrives moves the line and has the window image drawn again,
 * without touching the tiles. Whether buyers_ is empty decides between the short and the tall
 * layout.
 */
#include "ormelin/store/StoreView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/store/StoreItemView.h"
#include "ormelin/transaction/TransactionController.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Picture.h"
#include "velloqengine/net/content/ResourceLoader.h"

namespace ormelin {

namespace {

constexpr int COLUMNS = 3;
constexpr Point FIRST_TILE{32, 150};
constexpr Point TILE_PITCH{134, 198};
constexpr double FRIENDS_ROW_HEIGHT = 45;

constexpr size_t MOST_PICTURES = 5;
constexpr double FRIENDS_RIGHT_EDGE = 230;
constexpr double PICTURE_SIZE = 30;
constexpr double PICTURE_PITCH = 32;
constexpr double PICTURE_GAP = 5;
constexpr double SHIFT_PER_PICTURE = 10;

} // namespace

StoreView::StoreView(const Value& friendsOrder)
    : StoreWindow("StoreView"), clip_(vec::Clip::create("mcStore")), tiles_(gpu::Sprite::create())
{
    for (const Value& buyer : friendsOrder["friends"].list()) {
        buyers_.push_back({buyer["name"].toText(), buyer["facebook_id"].toText()});
    }
    clip_->text("$title")->setText(LanguageData::localize(LanguageKey::BUY_GOLD));
    GameAnalyticsController::getInstance().trackDesignEvent("StoreWindow:Show");
}

void StoreView::show()
{
    showFriendsOrder();
    open(clip_);
    createItems();
    for (size_t i = 0; i < std::min(buyers_.size(), MOST_PICTURES); ++i) {
        const std::string url = FacebookUtil::getPicURL(buyers_[i].facebookId);
        ResourceLoader::load(url, url,
                             {this, [this](const Content& content, const std::string&) { onPicture(content); }});
    }
}

void StoreView::hide()
{
    StoreWindow::hide();
    // The tiles stop taking taps at once, so none can send a request while the window slides out.
    tiles_->setTouchable(false);
    GameAnalyticsController::getInstance().trackDesignEvent("StoreWindow:Close");
}

void StoreView::destroy()
{
    // The list is emptied before its tiles are destroyed, so a repeated call finds nothing left to
    // destroy.
    for (const auto& item : std::exchange(items_, {})) {
        item->destroy();
    }
    StoreWindow::destroy();
}

void StoreView::createItems()
{
    // The tiles hang on the window's GPU container, so this has to come after open().
    gpuObject->container->addChild(tiles_);
    const auto& packages = TransactionController::getInstance().loadStoreData().vCurrencyOptions;
    for (int i = 0; i < std::ssize(packages); ++i) {
        const int row = i / COLUMNS;
        // The fifth tile (i = 4) is in row 1, column 1: x = 32 + 134 = 166 and y = 150 + 198 =
        // 348. Without buyers the friends' row is missing and the tile moves up by 45, to 303.
        const Point place{FIRST_TILE.x + TILE_PITCH.x * (i % COLUMNS),
                          FIRST_TILE.y + TILE_PITCH.y * row - (buyers_.empty() ? FRIENDS_ROW_HEIGHT : 0)};
        items_.emplace_back(std::make_shared<StoreItemView>(packages[i], i + 1))
            ->createGpu(*tiles_, place * LevelData::SCALE);
    }
}

void StoreView::showFriendsOrder()
{
    const auto line = clip_->text("$friends");
    clip_->clip("$bg")->gotoAndStop(buyers_.empty() ? "short" : "tall");
    line->setVisible(!buyers_.empty());
    // The name goes into HTML text, so it is escaped; a "<" in it would otherwise be read as
    // markup.
    line->setHtmlText(
        buyers_.size() == 1
            ? text::escapeHtml(buyers_.front().name) + LanguageData::localize(LanguageKey::FRIEND_ALREADY_BOUGHT)
            : std::to_string(buyers_.size()) + LanguageData::localize(LanguageKey::FRIENDS_ALREADY_BOUGHT));
    line->setX(FRIENDS_RIGHT_EDGE - line->width());
}

// The line moves left to make room, and the window is drawn again.
void StoreView::onPicture(const Content& content)
{
    // A load can end without a picture, or after the player has begun to close the window; neither
    // may change the layout.
    if (!content.picture || isClosing()) {
        return;
    }
    // Pictures stand in the order of arrival, which need not be that of buyers_.
    const auto& picture = pictures_.emplace_back(vec::Picture::create(content.picture));
    picture->setSize(PICTURE_SIZE, PICTURE_SIZE);
    clip_->addChild(picture);

    const auto line = clip_->text("$friends");
    // With two pictures the line ends at 230 - 20 - 5 = 205 and the pictures start at 210 and 242.
    // The edge moves with each arrival, so the earlier ones are placed again as well.
    const double edge = FRIENDS_RIGHT_EDGE - SHIFT_PER_PICTURE * static_cast<double>(pictures_.size()) - PICTURE_GAP;
    line->setX(edge - line->width());
    for (size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->setPosition(edge + PICTURE_GAP + PICTURE_PITCH * static_cast<double>(i),
                                  line->bounds().center().y - PICTURE_SIZE / 2);
    }
    gpuObject->updateImage(*clip_, LevelData::SCALE);
    // Keeps the tiles above the window image that was just renewed.
    tiles_->bringToFront();
}

} // namespace ormelin
