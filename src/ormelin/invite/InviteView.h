#pragma once

#include "ormelin/display/DragList.h"
#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

class InviteItemView;
struct InviteModel;

// The window in which the player ticks friends, to invite them or to send each a life.
class InviteView : public SlidingWindow {
public:
    static std::shared_ptr<InviteView> create(std::shared_ptr<InviteModel> model);

    explicit InviteView(std::shared_ptr<InviteModel> model) : SlidingWindow("InviteView"), model_(std::move(model)) {}

    void destroy() override;

private:
    void show();
    void labelSelectAll(vec::Clip& content);
    void createItems();
    void onSelectAll();
    void onSend();
    void onClose();
    std::string_view category() const;
    void trackClick(std::string_view label) const;

    std::shared_ptr<InviteModel> model_;
    ClipPtr selectAll_;
    DragList list_;
    std::vector<std::shared_ptr<InviteItemView>> rows_;
};

} // namespace ormelin
