/*
 * Keeps a list of entries per id and lends them out by flipping a flag, so an entry stays in its
 * list while it is lent. Taking an object clears the flag and releasing it sets the flag again;
 * the release must use the same id as the loan, or nothing is found and nothing happens.
 */
#include "ormelin/pool/PoolController.h"

#include <algorithm>

namespace ormelin {

void PoolController::releaseObject(std::string_view id, const std::shared_ptr<Owner>& object)
{
    auto& entries = pool_[std::string(id)];
    if (const auto entry = std::ranges::find(entries, object, &PoolObject::object); entry != entries.end()) {
        entry->isAvailable = true;
    }
}

bool PoolController::isThereAnyObjectAvailable(std::string_view id)
{
    return findAvailable(id) != nullptr;
}

void PoolController::clean()
{
    pool_.clear();
}

// Looking up an unknown id adds an empty list for it. The pointer returned leads into that list,
// so it must not be kept across a later addObject or clean.
PoolObject* PoolController::findAvailable(std::string_view id)
{
    auto& entries = pool_[std::string(id)];
    const auto entry = std::ranges::find(entries, true, &PoolObject::isAvailable);
    return entry == entries.end() ? nullptr : &*entry;
}

std::shared_ptr<Owner> PoolController::take(std::string_view id)
{
    PoolObject* entry = findAvailable(id);
    if (!entry) {
        return nullptr;
    }
    entry->isAvailable = false;
    return entry->object;
}

} // namespace ormelin
