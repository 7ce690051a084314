#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class Dimmer;
class MobileLanguageComboBox;

// The strip that slides up from the bottom: music, sound and invite, and then the language on the map or quit in a
// level. It is opened and closed through the top bar, which swaps the settings button's look with it.
class MobileUserInterfaceSettingsView : public Owner {
public:
    MobileUserInterfaceSettingsView();

    void show();
    void hide();

private:
    using ButtonPtr = std::shared_ptr<gpu::Button>;

    struct Switch {
        ButtonPtr on;
        ButtonPtr off;

        void showState(bool isOn) const;
    };

    ButtonPtr addButton(std::string_view clipName, int frame, std::string_view name, double x, Callback<> onTap);
    void place(gpu::Button& button, double x) const;
    void offerButtons();
    void onHidden();
    void showSwitches() const;

    void onMusic();
    void onSound();
    void onInvite();
    void onPermissionAnswered();
    void onQuit();

    double scale_;
    SpritePtr sprite_;
    ImagePtr image_;
    std::shared_ptr<Dimmer> backdrop_;
    Switch music_;
    Switch sound_;
    ButtonPtr inviteButton_;
    ButtonPtr quitButton_;
    std::shared_ptr<MobileLanguageComboBox> language_;
};

} // namespace ormelin
