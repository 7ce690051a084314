#pragma once

#include "velloqengine/Prelude.h"

namespace platform {
class Store;
}

namespace velloqengine {

// The program's keyed values that survive a restart. Before init() every read is none and every write is ignored.
// Once the device has reported a failed write the store is closed, and only answers from its cache.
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

private:
    void close();

    std::shared_ptr<Store> store_;
    Value cache_;
};

} // namespace velloqengine
