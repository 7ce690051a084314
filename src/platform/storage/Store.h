#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

#include <filesystem>
#include <future>

namespace platform {

// A named record of values in the data folder, which keep their types and nesting across restarts.
// Flushes are merged and written off the frame's thread. Whenever the process dies, a whole record remains.
class Store : public Owner {
public:
    // The one store of that name. Throws when there is no data folder or the name is not a plain word.
    static std::shared_ptr<Store> open(std::string_view name);

    // Waits until all that was flushed, in any store, is on the disk. False when some of it could not be written.
    static bool syncAll();

    // Reads a file. A damaged one is set aside, and the last good copy is used.
    explicit Store(std::filesystem::path file);
    ~Store() override;

    const Value& get(std::string_view key) const { return data_[key]; }
    const Record& record() const { return data_.record(); }
    void set(std::string_view key, Value value)
    {
        data_.set(key, std::move(value));
        ++changes_;
    }
    void remove(std::string_view key)
    {
        data_.remove(key);
        ++changes_;
    }

    // Has the whole record written soon. Throws std::system_error when the folder cannot be written to at all.
    void flush();

    // Waits until what was flushed is on the disk. False when some of it is not, because a write has failed.
    bool sync();

    // What the disk does to every later write of this store, so that a failing disk can be tried out.
    enum class DiskFault { none, full, readOnly };
    void simulate(DiskFault fault) { fault_ = fault; }

    // A write has failed after its flush() had returned. The disk still holds the record before it.
    Signal<> flushFailed;

private:
    void poll();
    void startWriting();
    void finishWriting();

    std::filesystem::path file_;
    Value data_;
    bool isFlushWanted_ = false;
    std::future<void> writing_;
    DiskFault fault_ = DiskFault::none;

    // Counts of changes: made, asked to be flushed, in the write under way, and known to be on the disk.
    uint64_t changes_ = 0;
    uint64_t flushedChanges_ = 0;
    uint64_t writingChanges_ = 0;
    uint64_t writtenChanges_ = 0;
};

} // namespace platform
