/*
 * Puts a cache in memory before a store on the device. Reads fill the cache, writes go to both,
 * and flushData() asks the store to save. A failed opening, a flush that throws twice and the
 * store's own failure signal all lead to fail(), which tells the listeners once.
 */
#include "velloqengine/data/SharedObjectPersist.h"

#include "platform/storage/Store.h"
#include "platform/tween/Tween.h"

namespace velloqengine {

namespace {

constexpr double RETRY_SECONDS = 0.1;

} // namespace

void SharedObjectPersist::init(std::string_view name)
{
    if (store_) {
        return;
    }
    try {
        // If this throws, store_ stays null, and a later init() may try again.
        store_ = Store::open(name);
        store_->flushFailed.add({this, &SharedObjectPersist::fail});
    } catch (const std::exception& error) {
        log::warning("[SharedObjectPersist] nothing will be saved: {}", error.what());
        fail();
    }
}

Value SharedObjectPersist::getData(std::string_view key)
{
    // A cached value that counts as false is not trusted as an answer; the store is asked again.
    if (!cache_[key].toBool()) {
        if (!store_) {
            return {};
        }
        cache_.set(key, store_->get(key));
    }
    return cache_[key];
}

void SharedObjectPersist::setData(std::string_view key, Value value, bool autoFlush)
{
    if (!store_) {
        return;
    }
    store_->set(key, value);
    cache_.set(key, std::move(value));
    if (autoFlush) {
        flushData();
    }
}

void SharedObjectPersist::removeData(std::string_view key)
{
    if (store_) {
        store_->remove(key);
        cache_.remove(key);
        flushData();
    }
}

void SharedObjectPersist::flushData(bool retry)
{
    if (!store_) {
        return;
    }
    try {
        store_->flush();
    } catch (const std::exception& error) {
        if (retry) {
            // The second attempt passes false, so a flush is tried at most twice, 0.1 seconds
            // apart.
            delayedCall(RETRY_SECONDS, {this, [this] { flushData(false); }});
        } else {
            log::warning("[SharedObjectPersist] {}", error.what());
            fail();
        }
    }
}

bool SharedObjectPersist::syncData()
{
    return store_ && store_->sync();
}

void SharedObjectPersist::fail()
{
    if (!std::exchange(hasFailed_, true)) {
        cannotSave.emitGuarded();
    }
}

} // namespace velloqengine
