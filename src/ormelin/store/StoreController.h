#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class StoreWindow;

// Opens the gold store, or the offer that StoreData asks for in its place, and closes it again.
class StoreController : public Singleton<StoreController> {
public:
    using Singleton::Singleton;

    // Does nothing while the store is open.
    void loadAndShow();

    // Also with nothing open it unlocks the map and shows the top bar.
    void hide();

    // The player's close, by the button or the back key. It ends the waits for gold, unless an order is under way.
    void closeExternal();

    // Keeps the open window clear of what shows above it, such as the banner of missing gold.
    void keepBelow(int top);

    // From the start of the opening, which may wait for the server, until hide().
    bool isGoldOpen = false;

private:
    void onFriendsOrder(const Value& reply);
    std::shared_ptr<StoreWindow> makeWindow() const;

    // The friends who have bought gold; asked for until there is a reply.
    Value friendsOrderData_;
    std::shared_ptr<StoreWindow> view_;
    Scope opening_{this};
};

} // namespace ormelin
