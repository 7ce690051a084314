#include "platform/host/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

fs::path absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

} // namespace

fs::path DataFolder::usersOwn()
{
    if (const fs::path dataHome = absoluteVariable("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / "ormelin";
    }
    if (const fs::path home = absoluteVariable("HOME"); !home.empty()) {
        return home / ".local/share/ormelin";
    }
    throw std::runtime_error("there is no home folder; name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path))
{
    std::error_code error;
    if (fs::create_directories(path_, error)) {
        fs::permissions(path_, fs::perms::owner_all, error);
    }
    if (error) {
        fail("cannot make the data folder", path_, error.value());
    }

    // Links travel through a named pipe. It is opened before the lock is taken, so a holder always has it open.
    // Where the file system has no such pipes, the game does without.
    const fs::path pipe = path_ / "links";
    ::mkfifo(pipe.c_str(), 0600);
    if (fs::is_fifo(pipe, error)) {
        links_ = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        const int cause = errno;
        ::close(links_);
        fail("cannot open the data folder", path_, cause);
    }
    isHeld_ = ::flock(lock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

DataFolder::~DataFolder()
{
    if (isHeld_) {
        // Left lying, the pipe would stall tools that copy or search the folder.
        std::error_code ignored;
        fs::remove(path_ / "links", ignored);
    }
    ::close(links_);
    ::close(lock_);
}

void DataFolder::handOver(const std::string& link) const
{
    // Up to this size a write is whole or nothing.
    if (link.size() >= PIPE_BUF) {
        throw std::runtime_error("the link is too long");
    }
    if (::write(links_, link.c_str(), link.size() + 1) < 0) {
        fail("cannot reach the game that is running on", path_);
    }
}

std::vector<std::string> DataFolder::takeHandedLinks()
{
    char buffer[PIPE_BUF];
    if (const ssize_t count = ::read(links_, buffer, sizeof buffer); count > 0) {
        received_.append(buffer, count);
    }
    std::vector<std::string> links;
    for (size_t end; (end = received_.find('\0')) != std::string::npos; received_.erase(0, end + 1)) {
        links.push_back(received_.substr(0, end));
    }
    return links;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "ormelin-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        fail("cannot make", pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace platform
