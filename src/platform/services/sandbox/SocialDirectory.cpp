/*
 * Asks the server for its list of people and turns the JSON answer into User records that can be
 * searched by id. Whatever goes wrong on the way ends in an empty directory, so callers test for
 * that instead of an error.
 */
#include "platform/services/sandbox/SocialDirectory.h"

#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/BuildSettings.h"

#include <algorithm>

namespace platform {

namespace {

SocialDirectory read(const http::Response& response)
{
    SocialDirectory directory;
    try {
        // A failed response becomes an empty value, so the loop below finds no users and nothing
        // is logged.
        const Value listing = response.isOk() ? parseJson(response.body) : Value();
        for (const Value& entry : listing["users"].list()) {
            SocialDirectory::User user{
                entry["id"].toText(), entry["name"].toText(), entry["token"].toText(), entry["playing"].toBool(), {}};
            for (const Value& id : entry["friends"].list()) {
                user.friends.push_back(id.toText());
            }
            directory.users.push_back(std::move(user));
        }
    } catch (const FormatError& error) {
        log::warning("[SocialDirectory] {}", error.what());
    }
    return directory;
}

} // namespace

void SocialDirectory::fetch(Callback<const SocialDirectory&> callback)
{
    http::send({.url = BuildSettings::current().serverUrl + "directory"},
               {programOwner(),
                [callback = std::move(callback)](const http::Response& response) { callback(read(response)); }});
}

const SocialDirectory::User* SocialDirectory::find(std::string_view id) const
{
    // The result points into `users`, so it must not outlive the directory or a change to that
    // list.
    const auto found = std::ranges::find(users, id, &User::id);
    return found == users.end() ? nullptr : &*found;
}

} // namespace platform
