/*
 * Finds the program's folders and reads and replaces whole files. Paths keeps two folder overrides
 * in plain globals with no lock: the shared folder falls back to one beside the program, while the
 * data folder has no fallback and must be set before data() is called. readFile() turns failure
 * into an empty optional, but writeFileAtomically() throws.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path shareFolder;
fs::path dataFolder;

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // An interrupted write returns -1 with EINTR; it counts as 0 bytes here, so the same bytes
        // are tried again. A partial write drops just what was taken.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

// Threads beside the game read it too, so the folder beside the program is found once, and not written on the way.
const fs::path& Paths::share()
{
    // A program at /opt/game/bin/run gives /opt/game/share/ormelin.
    static const fs::path besideProgram = executable().parent_path().parent_path() / "share" / "ormelin";
    return shareFolder.empty() ? besideProgram : shareFolder;
}

void Paths::setShare(fs::path folder)
{
    shareFolder = std::move(folder);
}

const fs::path& Paths::data()
{
    if (dataFolder.empty()) {
        throw std::logic_error("no data folder has been set");
    }
    return dataFolder;
}

void Paths::setData(fs::path folder)
{
    dataFolder = std::move(folder);
}

bool Paths::hasData()
{
    return !dataFolder.empty();
}

fs::path Paths::executable()
{
    return fs::read_symlink("/proc/self/exe");
}

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken ends the read early and counts as unreadable.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    const std::string temporary = path.string() + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The sync comes before the rename, or a crash could leave the final name on data that never
    // reached the disk.
    const bool isDone =
        file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    // Kept now, because close() and unlink() below may overwrite errno.
    const int error = errno;
    if (file >= 0) {
        ::close(file);
    }
    if (!isDone) {
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
}

} // namespace platform
