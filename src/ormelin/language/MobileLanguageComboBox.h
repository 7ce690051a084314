#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The language picker of the settings panel: a button, and a list of the five languages that opens above it.
class MobileLanguageComboBox : public Owner {
public:
    // `place` puts a button where the picker belongs on the panel.
    MobileLanguageComboBox(SpritePtr panel, std::function<void(gpu::Button&)> place);

    double width() const;
    void show();
    void hide();

    // Closes the list, if it is open.
    void close();

private:
    void toggleList();
    void createItems();
    void destroyItems();
    void drawButton();
    void choose(std::string_view code);

    SpritePtr panel_;
    std::function<void(gpu::Button&)> place_;
    std::shared_ptr<gpu::Button> button_;
    std::vector<std::shared_ptr<gpu::Button>> items_;
};

} // namespace ormelin
