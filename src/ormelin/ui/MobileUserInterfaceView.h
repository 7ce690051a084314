#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"
#include "platform/gpu/Button.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class MobileUserInterfaceAtributeObject;
class MobileUserInterfaceSettingsView;
class MobileUserInterfaceTimerObject;

// The top bar with the lives and the gold, and the settings and inbox buttons in the bottom-left corner.
class MobileUserInterfaceView : public Owner {
public:
    MobileUserInterfaceView();

    void show();
    void hide();
    void initGame();
    void endGame();

    // Brings the power panel and the two corner buttons to the front.
    void setIndex();

    // Whether the settings button may show now. While a level is played it is not offered to a player who has not
    // yet won the first, nor under a lesson's overlay.
    bool isSettingsOffered() const;

    // Shows the profile's gold at once.
    void refreshData();
    void refreshLanguage();

    // Builds the inbox button anew, as soon as there is an inbox.
    void checkInbox();

    // Opens the settings panel or closes it, without a sound.
    void onTriggeredSettings();
    void hideSettings();
    bool isSettingsOpen() const { return mobileSettingsButton->parent() == nullptr; }

    void onClickGold();
    void onClickHeart();
    void onClickInbox();

    // Where flying gold lands: the top-left corner of the gold icon while the bar is down.
    Point coinIconPosition() const;

    const SpritePtr sprite;
    ImagePtr coinIcon;
    std::shared_ptr<MobileUserInterfaceAtributeObject> coinObject;
    std::shared_ptr<MobileUserInterfaceTimerObject> heartObject;

    // The first is on the front layer while the panel is closed, the second while it is open.
    std::shared_ptr<gpu::Button> mobileSettingsButton;
    std::shared_ptr<gpu::Button> mobileSettingsSelectButton;

    // Null for a player without an inbox.
    std::shared_ptr<gpu::Button> mobileInboxButton;

private:
    SpritePtr createLivesGroup();
    SpritePtr createGoldGroup();
    void createSettingsButtons();
    void createInbox(int amount);
    void openSettings();
    Callback<> clicking(void (MobileUserInterfaceView::*action)());

    double scale_;
    // Null until the panel first opens.
    std::shared_ptr<MobileUserInterfaceSettingsView> settingsContainer_;
    Timer inboxRetry_;
};

} // namespace ormelin
