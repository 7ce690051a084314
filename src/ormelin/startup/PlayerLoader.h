#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class PreloaderView;

// Puts a player's profile in place at start-up: the server's for a player whose stored token it accepts, else the
// one on the device. Server data that come late replace the local profile where it stands.
class PlayerLoader : public Owner {
public:
    // `onReady` runs once, when the game can open.
    PlayerLoader(std::shared_ptr<PreloaderView> preloader, Callback<> onReady);

    void start();
    void loadFriends();

private:
    void checkToken();
    void startLocalProfile();
    void onFacebookConnectResponse(bool isConnected);
    void callServices(const Value& answer);
    void onReceivedUnlocksComplete(const Value& answer);
    void onReceivedGiftsCompleted(const Value& answer);
    void onInitCompleted(const Value& answer);
    void offerWindows();
    void join();
    void finish();

    void onFriendsLoaded(const Value& answer);
    void onGetFriendsCount(const Value& answer);
    void onCheckSentGift(const Value& answer);
    void manageInbox();

    std::shared_ptr<PreloaderView> preloader_;
    Callback<> onReady_;
    bool hasStartedLocally_ = false;
    bool hasPlayerData_ = false;
    bool hasGifts_ = false;
    bool hasFriends_ = false;
    bool isPrizeReceived_ = false;
};

} // namespace ormelin
