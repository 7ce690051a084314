/*
 * Plays the games service on saved state, so the sign-in and the unlocked ids outlast a restart.
 */
#include "platform/services/sandbox/GamesSandbox.h"

#include "platform/core/Frames.h"

namespace platform {

GamesSandbox::GamesSandbox() : Sandbox("games")
{
    addCommand("unlocked", [this](const Words&) { return Record{{"unlocked", state("unlocked").list()}}; });
    addCommand("signout", [this](const Words&) {
        // Saved before the signal is posted, so listeners already find isSignedIn() false.
        keep("isSignedOut", true);
        post({this, [this] { signedOut.emitGuarded(); }});
        return Value();
    });
}

void GamesSandbox::signIn()
{
    record("signIn");
    post({this, &GamesSandbox::answerSignIn});
}

void GamesSandbox::answerSignIn()
{
    // Read when the answer runs, not in signIn(). A failure leaves the saved sign-in as it was.
    if (isFailing()) {
        signInFailed.emitGuarded();
    } else {
        keep("isSignedOut", false);
        signInSucceeded.emitGuarded();
    }
}

void GamesSandbox::unlockAchievement(const std::string& id)
{
    if (isFailing() || !isSignedIn()) {
        throw std::runtime_error("the games service refuses to unlock " + id);
    }
    // A repeated unlock is logged again, but its id is listed once.
    record("unlockAchievement", {{"id", id}});
    List unlocked = state("unlocked").list();
    if (std::find(unlocked.begin(), unlocked.end(), Value(id)) == unlocked.end()) {
        unlocked.emplace_back(id);
        keep("unlocked", std::move(unlocked));
    }
}

} // namespace platform
