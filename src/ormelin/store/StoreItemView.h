#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"
#include "velloqengine/display/ItemView.h"

namespace ormelin {

class GpuObject;
struct TransactionOptionModel;

// A tile of the gold store.
class StoreItemView : public ItemView {
public:
    // Tiles are numbered from 1.
    StoreItemView(const TransactionOptionModel& package, int number);

    // Drops in at its place, after the tiles before it.
    void createGpu(gpu::Sprite& parent, Point place);
    void destroy() override;

private:
    void dropIn(gpu::Sprite& parent, Point place);
    void onBuy() const;

    int number_;

    // Without the free bars.
    int amountInt_;
    ClipPtr clip_;
    std::shared_ptr<GpuObject> gpuObject_;
};

} // namespace ormelin
