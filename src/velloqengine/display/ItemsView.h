#pragma once

#include "velloqengine/display/AbstractView.h"
#include "velloqengine/display/ItemView.h"

namespace velloqengine {

// A list of rows, which it destroys with itself.
template <class Item = ItemView>
class ItemsView : public AbstractView {
public:
    virtual void createItems() {}

    void destroy() override
    {
        AbstractView::destroy();
        for (const auto& item : std::exchange(vItem, {})) {
            item->destroy();
        }
    }

    std::vector<std::shared_ptr<Item>> vItem;
};

} // namespace velloqengine
