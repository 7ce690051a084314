#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class InboxModel;
class InboxView;

// The inbox of gifts and requests, which only a signed-in player has.
class InboxController : public Singleton<InboxController> {
public:
    using Singleton::Singleton;

    // Builds the model anew from the profile's received gifts, as soon as there is a profile.
    void mountInbox();

    // Opens the window, as soon as the map is the current screen.
    void loadAndShowInbox(bool usingButton);
    void hide();

    // Whether the window is to open by itself.
    bool hasToShowInbox() const;

    // Mounts the inbox if there is none.
    bool hasEntries();
    int getTotalEntries() const;

    // Null until the inbox is built, and while its window is closed.
    std::shared_ptr<InboxModel> model;
    std::shared_ptr<InboxView> view;

    // The window has been asked for, and waits for the map.
    bool isLoading = false;

private:
    void show();
};

} // namespace ormelin
