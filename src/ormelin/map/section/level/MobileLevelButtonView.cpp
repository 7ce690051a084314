/*
 * Shows one level on the map as a button that starts out locked and gets its own look once its
 * level is known. unlock waits for the level, fixes the look and asks for a redraw; drawTextures
 * then makes the two textures from the vector art, and releaseTextures goes back to the locked
 * one. The friends' pictures and the arrow lie in the section beside the button, so destroy has to
 * remove them separately.
 */
#include "ormelin/map/section/level/MobileLevelButtonView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Settings.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/error/Breadcrumbs.h"
#include "ormelin/error/ErrorController.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/detail/LevelDetailEvent.h"
#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/level/LevelButtonModel.h"
#include "ormelin/map/section/level/MobileLevelFriendPicView.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

using Look = MobileLevelButtonView::Look;

constexpr int ALL_STARS = 3;

// Up to this highest level every button leads to the newest.
constexpr int LAST_GUIDED_LEVEL = 5;

// In art units.
constexpr Point BUTTON_OFFSET{-2, 0};
constexpr Point FRIEND_OFFSET{65, 13};
constexpr double ARROW_BOB = 10;
constexpr double ARROW_BOB_TIME = 0.5;

// The values are frame numbers of the art's "$colors" and "$colors_base".
enum ColorFrame { PLAIN = 1, GOLD = 2, LOCKED = 3 };
constexpr int NO_STARS_FRAME = 4;
constexpr int BOSS_FRAME = 2;
constexpr int PRESSED_FRAME = 3;

// Dark on the plain button's cream face, and light on the gold button's maroon one, so that both read as well.
constexpr Color PLAIN_NUMBER = 0xAC6600;
constexpr Color GOLD_NUMBER = 0xFFF8E1;

ClipPtr createArt(ColorFrame color)
{
    auto art = vec::Clip::create("mcMapButton");
    art->setScale(BitmapDataUtil::SCALE);
    // The base has no frame of its own for a locked button, which uses the plain one.
    art->clip("$base")->gotoAndStop(color == GOLD ? GOLD : PLAIN);
    art->clip("$colors")->gotoAndStop(color);
    art->clip("$colors_base")->gotoAndStop(color);
    art->clip("$stars")->setVisible(color != LOCKED);
    art->text("$number")->setVisible(color != LOCKED);
    return art;
}

ClipPtr createOpenArt(int number, const Look& look)
{
    auto art = createArt(look.isGold ? GOLD : PLAIN);
    // One to three stars have the frame of their number, and more count as three. None is frame 4,
    // because frames begin at 1.
    art->clip("$stars")->gotoAndStop(look.stars > 0 ? std::min(look.stars, ALL_STARS) : NO_STARS_FRAME);
    art->clip("$colors")->clip("$icon")->gotoAndStop(look.isBoss ? BOSS_FRAME : 1);
    art->text("$number")->setText(std::to_string(number));
    art->text("$number")->setColor(look.isGold ? GOLD_NUMBER : PLAIN_NUMBER);
    return art;
}

// Changes the art it is given, so the released state must be drawn first.
void press(vec::Clip& art)
{
    art.clip("$shine")->gotoAndStop(PRESSED_FRAME);
    art.clip("$colors")->setY(art.clip("$colors")->y() + 1);
}

TexturePtr draw(const vec::Clip& art, bool isShownSoon = true)
{
    const auto bitmap = TextureUtil::getBitmapDataWithScale(art, BitmapDataUtil::SCALE);
    // A picture that is not about to be seen is packed instead of being made from the bitmap
    // directly.
    return isShownSoon ? gpu::Texture::fromBitmap(bitmap) : gpu::Texture::packedFrom(bitmap);
}

TexturePtr lockedTexture()
{
    // Locked buttons look alike, so they share one texture under this name.
    return TextureData::get("level_button_blocked", [] { return draw(*createArt(LOCKED)); });
}

TexturePtr arrowTexture()
{
    return TextureData::get("level_button_arrow", [] {
        return TextureUtil::getTextureAndApplyScale(*vec::Clip::create("mcMobileLevelButtonArrow"),
                                                    BitmapDataUtil::SCALE);
    });
}

} // namespace

MobileLevelButtonView::MobileLevelButtonView(SpritePtr section, std::shared_ptr<const LevelButtonModel> model)
    : button(gpu::Button::create(lockedTexture(), lockedTexture())), section_(std::move(section)),
      model_(std::move(model)), friendsLayer_(gpu::Sprite::create())
{
    button->setButtonName("level_" + model_->levelID);
    button->setPosition((model_->point + BUTTON_OFFSET) * BitmapDataUtil::SCALE);
    section_->addChild(button);
    // Index 0 puts the friends' pictures behind what the section already holds, this button
    // included.
    section_->addChildAt(friendsLayer_, 0);
}

void MobileLevelButtonView::unlock()
{
    const auto& level = model_->levelModel;
    // The level list may arrive after the button. Until the level is there and has a number, this
    // tries again after a time step.
    if (!level || level->number == 0) {
        delayedCall(Settings::TIME_STEP, {this, &MobileLevelButtonView::unlock});
        return;
    }
    // A second call would otherwise add onTap again, and one tap would count twice.
    if (look_) {
        return;
    }
    const bool isNewest = model_->number == UserDataController::profile().maxLevel();
    // Three stars make a button gold, except on the newest level, which stays plain. The look is
    // set before invalidate, as drawTextures does nothing without it, and later stars do not
    // change it.
    look_ = {level->maxStars(), level->maxStars() >= ALL_STARS && !isNewest, level->isBoss()};
    button->triggered.add({this, &MobileLevelButtonView::onTap});
    invalidate();
}

Rect MobileLevelButtonView::stageBounds() const
{
    return button->globalBounds();
}

void MobileLevelButtonView::drawTextures(bool isInView)
{
    if (look_) {
        const auto art = createOpenArt(model_->number, *look_);
        // The released texture is drawn before press alters the same art for the pressed one.
        const auto up = draw(*art, isInView);
        press(*art);
        button->setTextures(up, draw(*art, isInView));
    }
}

void MobileLevelButtonView::releaseTextures()
{
    // The look is kept, so the button can be drawn again when it is needed.
    button->setTextures(lockedTexture(), lockedTexture());
}

void MobileLevelButtonView::addArrow()
{
    // A button has one arrow at most, and there is none once the highest level has reached the
    // last.
    if (arrow_ || UserDataController::profile().maxLevel() >= LevelData::MAX_LEVEL) {
        return;
    }
    Breadcrumbs trail("LevelButtonView.addArrow()");
    trail.drop("UserDataController.getInstance().model");
    try {
        createArrow();
    } catch (const std::exception& error) {
        ErrorController::reportOrThrow(trail.collect(error));
    }
}

void MobileLevelButtonView::createArrow()
{
    const double bob = ARROW_BOB * BitmapDataUtil::SCALE;
    arrow_ = gpu::Image::create(arrowTexture());
    // The arrow must not catch the taps meant for what lies under it.
    arrow_->setTouchable(false);
    // Whole halves are subtracted, to centre the arrow over the button. It starts one bob above,
    // and the tween brings its lower edge down to the button's top and back, without end.
    arrow_->setPosition(button->x() + toInt(button->width() / 2) - toInt(arrow_->width() / 2),
                        button->y() - arrow_->height() - bob);
    section_->addChild(arrow_);
    Tween::to(this, arrow_, ARROW_BOB_TIME).y(arrow_->y() + bob).yoyo(Tween::FOREVER);
}

void MobileLevelButtonView::onTap()
{
    // Letting go after a drag must not open a level. The glide of the player's picture uses
    // onClick directly and skips this test.
    if (!MobileMapScreen::isMoving) {
        onClick();
    }
}

void MobileLevelButtonView::onClick()
{
    // While a level's detail is open, a further click is ignored.
    if (LevelController::getInstance().detail) {
        return;
    }
    const int maxLevel = UserDataController::profile().maxLevel();
    // With 4 as the highest level, a tap on button 2 opens 4. With 6, it opens 2.
    const std::string id = maxLevel <= LAST_GUIDED_LEVEL ? std::to_string(maxLevel) : model_->levelID;
    SoundController::getInstance().playSoundFX("sClick");
    EventBroadcaster::broadcastEvent(LevelDetailEvent(LevelDetailEvent::SHOW, id));
}

void MobileLevelButtonView::refresh()
{
    const auto& friends = FriendsController::getInstance().model;
    // Without a friends model the pictures shown so far stay. Otherwise they are rebuilt from
    // nothing, so that repeated calls do not pile them up.
    if (!friends) {
        return;
    }
    destroyFriends();
    const Point location = (model_->point + FRIEND_OFFSET) * BitmapDataUtil::SCALE;
    for (const auto& player : friends->getFriendsByLevelID(model_->levelID)) {
        // The last argument is false for the first friend and true for those after.
        friends_.push_back(MobileLevelFriendPicView::create(*friendsLayer_, player, location, !friends_.empty()));
    }
}

void MobileLevelButtonView::destroyFriends()
{
    // The list is emptied before the pictures are destroyed, so it never holds a destroyed one.
    for (const auto& picture : std::exchange(friends_, {})) {
        picture->destroy();
    }
}

void MobileLevelButtonView::destroy()
{
    // Drops the pending retry of unlock first, which would otherwise run on a button already
    // disposed of.
    dropCallbacks();
    destroyFriends();
    friendsLayer_->dispose();
    DestroyUtil::remove(arrow_);
    button->dispose();
}

} // namespace ormelin
