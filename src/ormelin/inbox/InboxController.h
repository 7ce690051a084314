#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The inbox of gifts and requests.
class InboxController : public Singleton<InboxController> {
public:
    using Singleton::Singleton;

    void mountInbox() {}
    void loadAndShowInbox(bool /*usingButton*/) {}
    bool hasToShowInbox() const { return false; }
    bool hasEntries() const { return false; }
    int getTotalEntries() const { return 0; }

    // Null until the inbox is built, and while its window is closed.
    std::shared_ptr<class InboxModel> model;
    std::shared_ptr<class InboxView> view;
    bool isLoading = false;
};

} // namespace ormelin
