#pragma once

#include "ormelin/display/loading/LoadingOverlay.h"

namespace ormelin {

// The loading screen of start-up, with its progress bar.
class PreloaderView : public LoadingOverlay {
public:
    // It shows once its art is drawn ahead, which it begins if nothing has, and then calls `shown`: the frame that
    // shows it only copies that art, rather than draw it beside the work of that frame. Without the loading screens'
    // picture decoded, it shows at once. `shown` is also called if it goes first.
    static std::shared_ptr<PreloaderView> create(vec::Container& parent, Callback<> shown);

    // Draws its art on another thread before the language is loaded, as it will show in that language, so that the
    // frame that shows it only copies the art. Once for each loading screen made, and not while the loading screens'
    // picture is still being decoded.
    static void drawAhead(std::string_view language);

    // The bar is full at 3.
    void updateBar(double amount = 1);

private:
    void reveal();
    void onRemoved() override;

    double current_ = 0;
    Callback<> shown_;
};

} // namespace ormelin
