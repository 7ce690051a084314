/*
 * Holds a strong pointer to each kept object in one set, so keeping an object twice still takes
 * one release().
 */
#include "platform/core/SelfHeld.h"

#include "platform/core/Frames.h"

#include <set>

namespace platform {

namespace {

std::set<std::shared_ptr<Owner>>& heldOwners()
{
    // Never deleted, so objects still held at exit are not destroyed with the statics.
    static auto* const owners = new std::set<std::shared_ptr<Owner>>;
    return *owners;
}

} // namespace

void SelfHeld::keepAlive()
{
    heldOwners().insert(shared_from_this());
}

void SelfHeld::release()
{
    // The posted callback holds the object on; an object that was not kept posts nothing.
    if (const auto self = weak_from_this().lock(); heldOwners().erase(self)) {
        post({programOwner(), [self] {}});
    }
}

} // namespace platform
