#pragma once

#include "ormelin/display/loading/LoadingOverlay.h"

namespace ormelin {

// The loading screen of start-up, with its progress bar.
class PreloaderView : public LoadingOverlay {
public:
    static std::shared_ptr<PreloaderView> create(vec::Container& parent);

    // Draws its art on another thread before the language is loaded, as it will show in that language, so that the
    // frame that shows it only copies the art. Not while the loading screens' picture is still being decoded.
    static void drawAhead(std::string_view language);

    // The bar is full at 3.
    void updateBar(double amount = 1);

private:
    void onRemoved() override;

    double current_ = 0;
};

} // namespace ormelin
