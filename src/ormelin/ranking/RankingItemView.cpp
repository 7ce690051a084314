/*
 * Builds one tile in a fixed order: it fills in the texts and picture, decides on the heart, turns
 * the art into its on-screen form, and last makes the heart tappable. The heart exists only for a
 * friend's row, and the tile owns it.
 */
#include "ormelin/ranking/RankingItemView.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/heart/HeartObject.h"
#include "ormelin/ranking/RankingModel.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

namespace {

constexpr Rect PICTURE{4, 4, 30, 30};

} // namespace

RankingItemView::RankingItemView(const RankingItemModel& row, int position, const FriendPtr& shownFriend,
                                 const SpritePtr& strip, Point place)
    : FriendCard("mcRankingItem")
{
    // Shows the first name only: "Ana Maria" becomes "Ana", and a name without a space is kept
    // whole. A missing name shows as a dot.
    content->text("$name")->setText(row.name.empty() ? "." : row.name.substr(0, row.name.find(' ')));
    content->text("$points")->setText(NumberUtil::round(row.points));
    content->text("$position")->setText(fmt::format("{}.", position));
    loadPicture(row.pic, content->clip("$pic"), PICTURE);

    const ClipPtr heartClip = content->clip("$heart");
    // No heart for a row without a friend behind it, nor for one that bears the player's own name.
    if (shownFriend && row.name != UserDataController::profile().name) {
        heart_ = std::make_shared<HeartObject>(heartClip, shownFriend,
                                               Callback<>{this, [this, heartClip] { redrawButton(heartClip); }});
    }
    heartClip->setVisible(heart_ != nullptr);
    createGpu(strip, place);
    // The tap is bound to the raw heart pointer, so it is set only when a heart was made.
    if (heart_) {
        onTap("$heart", "heart_" + row.facebookId, {heart_.get(), &HeartObject::onClick});
    }
}

} // namespace ormelin
