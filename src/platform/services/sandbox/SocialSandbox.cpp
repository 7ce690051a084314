/*
 * Plays a social network by asking the player in dialogs and answering the game through its
 * callbacks. Most requests are recorded first, then look people up in a freshly fetched directory,
 * and end in a SandboxDialog whose buttons carry the possible results. The session consists of the
 * token, held in the secret store and cached in token_, and of the user and permissions in the
 * sandbox's kept state. signIn() and signOut() change these together. Directory entries are passed
 * by reference and live only as long as the fetch callback, so whatever a button needs later is
 * copied.
 */
#include "platform/services/sandbox/SocialSandbox.h"

#include "platform/core/Frames.h"
#include "platform/core/Text.h"
#include "platform/services/sandbox/SandboxDialog.h"
#include "platform/storage/SecretStore.h"
#include <fmt/format.h>

namespace platform {

namespace {

using Choice = SandboxDialog::Choice;
using Result = SocialNetwork::Result;
using Status = SocialNetwork::Status;

constexpr std::string_view TOKEN_SECRET = "sandbox_social_token";
constexpr std::string_view FRIENDS_PERMISSION = "user_friends";
constexpr std::string_view ONLY_NON_PLAYERS = "app_non_users";

const Result CANCELLED{Status::cancelled, ""};
const Result UNREACHABLE{Status::failed, "The social network cannot be reached"};
// A refusal counts as failed, whereas closing a dialog with "Cancel" counts as cancelled.
const Result REFUSED{Status::failed, "The permission was refused"};

List namesIn(std::string_view permissions)
{
    List names;
    for (const std::string& name : text::split(permissions, ",")) {
        // Trimmed so that "email, user_friends" gives names that compare equal to those
        // hasPermission() looks for.
        names.emplace_back(text::trim(name));
    }
    return names;
}

Choice cancelChoice(Callback<> onChosen)
{
    return {"cancel", "Cancel", std::move(onChosen)};
}

} // namespace

// Registers the commands with which a script steers the sandbox without pressing buttons.
SocialSandbox::SocialSandbox() : Sandbox("social")
{
    addCommand("signin", [this](const Words& words) {
        if (words.empty() || (words.size() > 1 && words[1] != "nofriends")) {
            throw std::invalid_argument("expected USER [nofriends]");
        }
        // The command's own answer is empty whether or not the user exists; an unknown id leaves
        // the session as it was.
        SocialDirectory::fetch({this, [this, words](const SocialDirectory& directory) {
                                    if (const User* user = directory.find(words.front())) {
                                        // "USER" alone is one word and grants all three
                                        // permissions; "USER nofriends" is two and leaves out
                                        // user_friends.
                                        signIn(*user, "public_profile,email,user_friends", words.size() == 1);
                                    }
                                }});
        return Value();
    });
    addCommand("signout", [this](const Words&) {
        signOut();
        return Value();
    });
    addCommand("supported", [this](const Words& words) {
        // Kept in the negative, so that a sandbox without this entry counts as supported.
        keep("unsupported", !readSwitch(words));
        return Value();
    });
}

const std::string& SocialSandbox::token() const
{
    // No value means that the token has not been read yet, while an empty text means signed out.
    // With no user kept, the secret store is not asked at all.
    if (!token_) {
        token_ = state("user").isNone() ? "" : SecretStore::get(TOKEN_SECRET).value_or("");
    }
    return *token_;
}

void SocialSandbox::initialize(const std::string& /*applicationId*/)
{
    if (!isSignedIn()) {
        return;
    }
    // The token is captured as the request goes out and compared again when the answer comes, so
    // that a late answer cannot end a session begun in between. A user who is not listed, as when
    // the server cannot be reached, stays signed in.
    SocialDirectory::fetch({this, [this, token = token()](const SocialDirectory& directory) {
                                if (const User* self = directory.find(state("user").toText());
                                    self && token == this->token() && self->token != token) {
                                    signOut();
                                }
                            }});
}

bool SocialSandbox::hasPermission(std::string_view permission) const
{
    // The sign-in is tested first because signOut() leaves the old permissions in the kept state.
    return isSignedIn() && std::ranges::count(state("permissions").list(), Value(permission)) > 0;
}

// Takes two dialogs: this one picks a person, and askConsent() settles the permissions. The
// session does not change until the second is agreed to, so cancelling either one keeps the
// previous user.
void SocialSandbox::logIn(const std::string& permissions, Callback<const Result&> callback)
{
    record("logIn", {{"permissions", permissions}});
    SocialDirectory::fetch(
        {this, [this, permissions, callback](const SocialDirectory& directory) {
             if (isFailing() || directory.users.empty()) {
                 callback(UNREACHABLE);
                 return;
             }
             std::vector<Choice> choices;
             choices.reserve(directory.users.size() + 1);
             for (const User& user : directory.users) {
                 // The button's script name is the user's id. Its handler captures `user` by
                 // value, since the directory is gone by the time the player chooses.
                 choices.push_back({user.id,
                                    user.name + (user.isPlaying ? "" : " (new)"),
                                    {this, [=, this] { askConsent(user, permissions, callback); }},
                                    true});
             }
             choices.push_back(cancelChoice(callback.with(CANCELLED)));
             SandboxDialog::show(
                 "Log in", "Who would you like to be? These people are made up. A new one takes over your progress.",
                 std::move(choices));
         }});
}

// Either way of agreeing signs the user in before the callback runs, so the game already finds the
// new token and permissions there.
void SocialSandbox::askConsent(const User& user, const std::string& permissions,
                               const Callback<const Result&>& callback)
{
    // Makes the handler for one button. The outer lambda may capture by reference because it is
    // used up within this call; the inner one outlives it and copies everything.
    const auto agree = [&, this](bool grantsFriends) {
        return Callback<>{this, [=, this] {
                              signIn(user, permissions, grantsFriends);
                              callback({});
                          }};
    };
    SandboxDialog::show(user.name, "The game would like to see your name, your picture and your friends.",
                        {{"allow", "Continue", agree(true), true},
                         {"withhold", "Continue without friends", agree(false)},
                         cancelChoice(callback.with(CANCELLED))});
}

void SocialSandbox::signIn(const User& user, const std::string& permissions, bool grantsFriends)
{
    List granted = namesIn(permissions);
    if (!grantsFriends) {
        // Withholding friends still counts as a successful login; the game learns of it only
        // through hasPermission().
        std::erase(granted, Value(FRIENDS_PERMISSION));
    }
    // The cached token and the stored one must change together, or the next start would bring back
    // another session than the one shown now.
    token_ = user.token;
    SecretStore::set(TOKEN_SECRET, user.token);
    keep("permissions", std::move(granted));
    keep("user", user.id);
}

void SocialSandbox::signOut()
{
    // Sets an empty text rather than no value, which would make token() read the store again.
    token_.emplace();
    SecretStore::remove(TOKEN_SECRET);
    keep("user", {});
}

// Adds permissions to the session's own, without fetching the directory.
void SocialSandbox::requestPermissions(const std::string& permissions, Callback<const Result&> callback)
{
    record("requestPermissions", {{"permissions", permissions}});
    if (isFailing() || !isSignedIn()) {
        // Posted rather than called, so that the callback does not run inside the game's own
        // request.
        post(callback.with(UNREACHABLE));
        return;
    }
    const auto grant = [this, permissions, callback] {
        // Read when the player agrees, not when the game asks, so that changes made while the
        // dialog was open are kept.
        List granted = state("permissions").list();
        for (const Value& name : namesIn(permissions)) {
            // Erasing first prevents duplicates. With "email" and "user_friends" kept, a request
            // for "email" gives "user_friends", "email".
            std::erase(granted, name);
            granted.push_back(name);
        }
        keep("permissions", std::move(granted));
        callback({});
    };
    SandboxDialog::show("Permission", "The game asks for: " + permissions,
                        {{"allow", "Allow", {this, grant}, true}, {"refuse", "Refuse", callback.with(REFUSED)}});
}

// Exactly one of the two callbacks runs. An unreachable server, a user missing from the directory
// and a sandbox set to fail all lead to `onFailure`.
void SocialSandbox::lookUpSelf(Callback<const SocialDirectory&, const User&> callback, Callback<> onFailure)
{
    SocialDirectory::fetch({this, [this, callback = std::move(callback),
                                   onFailure = std::move(onFailure)](const SocialDirectory& directory) {
                                if (const User* self = directory.find(state("user").toText()); self && !isFailing()) {
                                    callback(directory, *self);
                                } else {
                                    onFailure();
                                }
                            }});
}

void SocialSandbox::loadFriends(int limit, Callback<const FriendList&> callback)
{
    record("loadFriends", {{"limit", limit}});
    const auto answer = [this, limit, callback](const SocialDirectory&, const User& self) {
        FriendList list{{}, self.friends};
        // Without the friends permission the list is empty but the result is still a success. With
        // it, five friends and a limit of 3 give the first three.
        list.ids.resize(hasPermission(FRIENDS_PERMISSION) ? std::min<size_t>(list.ids.size(), limit) : 0);
        callback(list);
    };
    lookUpSelf({this, answer}, callback.with({UNREACHABLE, {}}));
}

void SocialSandbox::showRequestDialog(const RequestDialog& dialog, Callback<const RequestResult&> callback)
{
    record("showRequestDialog",
           {{"message", dialog.message}, {"filter", dialog.filter}, {"recipients", dialog.recipients}});
    lookUpSelf({this, [=, this](const SocialDirectory& directory,
                                const User& self) { offerRequest(dialog, directory, self, callback); }},
               callback.with({UNREACHABLE, "", {}}));
}

// Works in two ways. If the game names no recipients, the player picks among the user's friends,
// all or one; otherwise the dialog offers to send to the named ones together.
void SocialSandbox::offerRequest(const RequestDialog& dialog, const SocialDirectory& directory, const User& self,
                                 const Callback<const RequestResult&>& callback)
{
    const int serial = state("requests").toInt() + 1;
    // Counted before the player answers, so a cancelled request uses up its number too.
    keep("requests", serial);
    // The serial keeps ids apart even within one millisecond: the third request of user "7" begins
    // with "7_" and ends in "_3".
    const std::string requestId = fmt::format("{}_{}_{}", self.id, Date::now().millis(), serial);
    const auto sendTo = [&](const Words& ids) { return callback.with({{}, requestId, ids}); };

    const bool picks = dialog.recipients.empty();
    Words ids;
    Words names;
    // Ids that the directory does not know are dropped. The filter applies only to friends offered
    // for picking, not to recipients the game has named. `ids` and `names` grow together, so one
    // index serves both.
    for (const std::string& id : picks ? self.friends : text::split(dialog.recipients, ",")) {
        if (const User* other = directory.find(id);
            other && !(picks && dialog.filter == ONLY_NON_PLAYERS && other->isPlaying)) {
            ids.push_back(id);
            names.push_back(other->name);
        }
    }

    std::vector<Choice> choices;
    // With nobody left to send to, "Cancel" is the only button.
    if (!ids.empty()) {
        choices.push_back({"send", picks ? "Send to all" : "Send", sendTo(ids), true});
    }
    // Three friends to pick from make five buttons: "Send to all", one for each friend, and
    // "Cancel".
    for (size_t i = 0; picks && i < ids.size(); ++i) {
        choices.push_back({ids[i], names[i], sendTo({ids[i]})});
    }
    choices.push_back(cancelChoice(callback.with({CANCELLED, "", {}})));
    SandboxDialog::show("Request",
                        picks ? dialog.message : fmt::format("{}\nTo: {}", dialog.message, text::join(names, ", ")),
                        std::move(choices));
}

void SocialSandbox::showShareDialog(const ShareDialog& dialog, Callback<const Result&> callback)
{
    record("showShareDialog",
           {{"title", dialog.title}, {"message", dialog.message}, {"link", dialog.link}, {"picture", dialog.picture}});
    // The dialog shows only title and message; link and picture are found in the record alone.
    confirm(dialog.title, dialog.message, "Share", callback);
}

void SocialSandbox::composeEmail(const Email& email, Callback<const Result&> callback)
{
    record("composeEmail", {{"recipient", email.recipient}, {"subject", email.subject}, {"body", email.htmlBody}});
    confirm(email.subject, fmt::format("An e-mail to {}. It does not leave this machine.", email.recipient), "Send",
            callback);
}

// Shared by posts and e-mails. The button is named "send" for scripts whatever `action` says, so
// "sandbox_send" presses "Share" as well.
void SocialSandbox::confirm(std::string title, std::string message, std::string_view action,
                            const Callback<const Result&>& callback)
{
    if (isFailing()) {
        post(callback.with(UNREACHABLE));
        return;
    }
    SandboxDialog::show(
        std::move(title), std::move(message),
        {{"send", std::string(action), callback.with({}), true}, cancelChoice(callback.with(CANCELLED))});
}

void SocialSandbox::logPurchase(const PurchaseEvent& purchase)
{
    record("logPurchase", {{"currency", purchase.currency},
                           {"contentId", purchase.contentId},
                           {"description", purchase.description},
                           {"itemCount", purchase.itemCount},
                           {"contentType", purchase.contentType},
                           {"price", purchase.price}});
}

} // namespace platform
