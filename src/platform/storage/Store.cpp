/*
 * Keeps records in memory and writes them out on a background thread, one write per store at a
 * time. flush() only notes a wish; poll() collects a finished write and starts the next, and
 * sync() does the same but waits. Counters of changes tell whether all that was flushed has
 * reached the disk. Each write renews the main file and then its copy, which the constructor falls
 * back on.
 */
#include "platform/storage/Store.h"

#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreFormat.h"

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::system_error writeError(int error, const fs::path& file)
{
    return {error, std::generic_category(), "cannot write " + file.string()};
}

std::map<fs::path, std::shared_ptr<Store>>& openStores()
{
    // Never freed, so the stores in it are not destroyed at exit and do not sync by themselves;
    // syncAll() does that for them.
    static auto* const stores = new std::map<fs::path, std::shared_ptr<Store>>;
    return *stores;
}

fs::path copyOf(const fs::path& file)
{
    return file.string() + ".copy";
}

void setAside(const fs::path& file)
{
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    log::warning("[Store] {} is damaged and was set aside as {}", file.string(), aside.filename().string());
}

std::optional<Value> readOrSetAside(const fs::path& file)
{
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    // An empty text fails the digest check too, so an empty file also counts as damaged.
    std::optional<Value> record = storeformat::read(readFile(file).value_or(""));
    if (!record) {
        setAside(file);
    }
    return record;
}

} // namespace

std::shared_ptr<Store> Store::open(std::string_view name)
{
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // This also keeps slashes and dots out, so the file stays inside the data folder.
    if (name.empty() || !std::all_of(name.begin(), name.end(), isPlain)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no name for a store", name));
    }
    const fs::path file = Paths::data() / fmt::format("{}.store", name);
    if (!openStores().contains(file)) {
        openStores().emplace(file, std::make_shared<Store>(file));
    }
    return openStores().at(file);
}

bool Store::syncAll()
{
    bool isWritten = true;
    for (const auto& [file, store] : openStores()) {
        // sync() stands first so that one store's failure does not keep the rest from being
        // written.
        isWritten = store->sync() && isWritten;
    }
    return isWritten;
}

Store::Store(fs::path file) : file_(std::move(file))
{
    std::optional<Value> record = readOrSetAside(file_);
    if (!record) {
        record = readOrSetAside(copyOf(file_));
        // Until it is written back, the copy is the only one.
        isFlushWanted_ = record.has_value();
    }
    data_ = record.value_or(Record());
    Frames::polling().add({this, &Store::poll});
    // A write asked for begins, and one in flight is taken back, in a frame's poll.
    Frames::resting().add({this, [this](int64_t& quiet) { quiet = isFlushWanted_ || writing_.valid() ? 0 : quiet; }});
}

Store::~Store()
{
    sync();
}

void Store::flush()
{
    // Counted before the checks below, so after a refused flush of new changes sync() returns
    // false until a later write covers them.
    flushedChanges_ = changes_;
    if (!isFlushWanted_) {
        if (fault_ == DiskFault::readOnly) {
            throw writeError(EROFS, file_);
        }
        if (::access(file_.parent_path().c_str(), W_OK) != 0) {
            throw writeError(errno, file_);
        }
    }
    isFlushWanted_ = true;
}

bool Store::sync()
{
    // A write in flight may hold an older state than the last flush, so it is taken back first;
    // then the pending wish is written and waited for.
    finishWriting();
    startWriting();
    finishWriting();
    return writtenChanges_ >= flushedChanges_;
}

void Store::poll()
{
    if (!writing_.valid() || writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        finishWriting();
        startWriting();
    }
}

void Store::startWriting()
{
    // The wish is cleared as the snapshot is taken, so a flush() during the write raises a new
    // one. The task works on its captures and leaves the store's members alone.
    if (std::exchange(isFlushWanted_, false)) {
        writingChanges_ = changes_;
        writing_ = std::async(std::launch::async, [file = file_, snapshot = data_, fault = fault_] {
            if (fault != DiskFault::none) {
                throw writeError(fault == DiskFault::full ? ENOSPC : EROFS, file);
            }
            const std::string bytes = storeformat::write(snapshot);
            // One after the other, so that a process that dies in one write leaves the other file
            // whole.
            writeFileAtomically(file, bytes);
            writeFileAtomically(copyOf(file), bytes);
        });
    }
}

void Store::finishWriting()
{
    if (!writing_.valid()) {
        return;
    }
    try {
        // Rethrows what the task threw, which skips the count below. A failed write is not
        // repeated until the next flush().
        writing_.get();
        writtenChanges_ = std::max(writtenChanges_, writingChanges_);
    } catch (const std::exception& error) {
        log::warning("[Store] {}", error.what());
        flushFailed.emitGuarded();
    }
}

} // namespace platform
