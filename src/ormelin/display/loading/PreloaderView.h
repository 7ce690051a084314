#pragma once

#include "ormelin/display/loading/LoadingOverlay.h"

namespace ormelin {

// The loading screen of start-up, with its progress bar.
class PreloaderView : public LoadingOverlay {
public:
    static std::shared_ptr<PreloaderView> create(vec::Container& parent);

    // The bar is full at 3.
    void updateBar(double amount = 1);

private:
    void onRemoved() override;

    double current_ = 0;
};

} // namespace ormelin
