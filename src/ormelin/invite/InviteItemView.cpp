/*
 * Builds a friend's card with a name, a picture and a tick box, and keeps the tick in the frame of
 * the box itself, so that no separate flag can disagree with what is drawn.
 */
#include "ormelin/invite/InviteItemView.h"

#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr Rect PICTURE{0, 0, 50, 50};

} // namespace

InviteItemView::InviteItemView(FriendPtr shownFriend, const SpritePtr& list, Point place)
    : FriendCard("mcInviteItemSmall"), friendModel(std::move(shownFriend)), check_(content->clip("$check"))
{
    content->text("$name")->setText(friendModel->name);
    loadPicture(friendModel->pic, content->clip("$pic")->clip("$pic"), PICTURE);
    createGpu(list, place);
    // The Facebook id keeps this name distinct from row to row, while "$check" is the same in
    // every card.
    onTap("$check", "tick_" + friendModel->facebookId, {this, [this] { setTicked(!isTicked()); }});
}

bool InviteItemView::isTicked() const
{
    return check_->currentFrame() == TICKED;
}

void InviteItemView::setTicked(bool ticked)
{
    // A box that already has the wanted state is left alone, which saves a redraw when select-all
    // runs over the whole list.
    if (ticked != isTicked()) {
        check_->gotoAndStop(ticked ? TICKED : CLEAR);
        redrawButton(check_);
    }
}

} // namespace ormelin
