#pragma once

#include "platform/core/Signal.h"
#include "velloqengine/Prelude.h"

namespace platform {
class Store;
}

namespace velloqengine {

// The program's keyed values that survive a restart. Before init() every read is none and every write is ignored.
// A write that fails leaves the device's copy as it was; the values stay readable, and every later flush tries
// again to write them all.
class SharedObjectPersist : public Singleton<SharedObjectPersist> {
public:
    using Singleton::Singleton;

    void init(std::string_view name);

    // None when the key is absent.
    Value getData(std::string_view key);

    // Without a flush the value reaches the device with the next flushed write.
    void setData(std::string_view key, Value value, bool autoFlush = true);
    void removeData(std::string_view key);

    void flushData(bool retry = true);

    // Waits until every flushed value is on the device. False when some is not, or nothing can be saved.
    bool syncData();

    // Whether a write has failed in this run, or the store could not be opened.
    bool hasFailed() const { return hasFailed_; }

    // Once a run, when the first write fails or the store cannot be opened.
    Signal<> cannotSave;

private:
    void fail();

    std::shared_ptr<Store> store_;
    Value cache_;
    bool hasFailed_ = false;
};

} // namespace velloqengine
