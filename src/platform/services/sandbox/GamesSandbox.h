#pragma once

#include "platform/services/GamesService.h"
#include "platform/services/sandbox/Sandbox.h"

namespace platform {

// Starts signed in and keeps the unlocks. Commands: "unlocked", "signout".
class GamesSandbox final : public Sandbox, public GamesService {
public:
    GamesSandbox();

    bool isSignedIn() const override { return !state("isSignedOut").toBool(); }
    void signIn() override;
    void unlockAchievement(const std::string& id) override;

private:
    void answerSignIn();
};

} // namespace platform
