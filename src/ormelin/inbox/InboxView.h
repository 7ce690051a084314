/*
 * Declares the window that lists an inbox model's entries, sharing the model with the code that
 * opened it.
 */
#pragma once

#include "ormelin/display/DragList.h"
#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

struct InboxEvent;
class InboxItemView;
class InboxModel;

// The inbox's window. It closes with its last entry.
class InboxView : public SlidingWindow {
public:
    static std::shared_ptr<InboxView> create(std::shared_ptr<InboxModel> model);

    explicit InboxView(std::shared_ptr<InboxModel> model) : SlidingWindow("InboxView"), model_(std::move(model)) {}

    void hide() override;
    void destroy() override;

private:
    void show();
    void createItems();
    void onRemoveEntry(const InboxEvent& event);
    void restack();

    std::shared_ptr<InboxModel> model_;
    DragList list_;
    // Answered rows stay in here until destroy(), so a loop over them has to pass over those that
    // are leaving.
    std::vector<std::shared_ptr<InboxItemView>> rows_;
};

} // namespace ormelin
