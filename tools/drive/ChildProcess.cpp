/*
 * Forks a child and joins it to the parent by a pair of sockets that carry lines. The child runs
 * the given function and leaves through std::exit, never returning from the constructor; the
 * parent keeps its own end in channel_. end collects the child once, and the destructor calls it
 * with SIGTERM, so a child that is still running is told to stop and is waited for.
 */
#include "drive/ChildProcess.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>
#include <utility>

namespace drive {

namespace {

// Never returns to the parent's stack frames, whose destructors are not the child's to run.
[[noreturn]] void runChild(const std::function<int(ChildProcess::Channel&)>& run, int socket)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::dup2(::open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    // Stays a failure if the function throws.
    int status = EXIT_FAILURE;
    try {
        ChildProcess::Channel channel(socket);
        status = run(channel);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin-drive: {}\n", error.what());
    }
    std::exit(status);
}

} // namespace

void ChildProcess::Channel::writeLine(std::string line) const
{
    // The newline marks the end of the message, so the text must not contain one itself.
    line += '\n';
    ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::Channel::readLine()
{
    size_t end;
    // A read may bring part of a line or several. From "ab\ncd" this returns ab and keeps cd for
    // the next call.
    while ((end = received_.find('\n')) == std::string::npos) {
        char buffer[4096];
        const ssize_t count = ::read(socket_, buffer, sizeof buffer);
        if (count > 0) {
            received_.append(buffer, count);
        } else if (count == 0 || errno != EINTR) {
            return std::nullopt;
        }
    }
    std::string line = received_.substr(0, end);
    received_.erase(0, end + 1);
    return line;
}

ChildProcess::ChildProcess(const std::function<int(Channel&)>& run)
{
    int sockets[2];
    // Output still buffered here would otherwise be copied into the child and written twice.
    std::fflush(nullptr);
    const bool isPaired = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) == 0;
    id_ = isPaired ? ::fork() : -1;
    if (id_ < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (id_ == 0) {
        ::close(sockets[0]);
        runChild(run, sockets[1]);
    }
    ::close(sockets[1]);
    channel_ = Channel(sockets[0]);
}

ChildProcess::~ChildProcess()
{
    end(SIGTERM);
    ::close(channel_.socket());
}

// With signal 0 nothing is sent, but hanging up makes the child's readLine return nothing, so a
// child that reads until then can finish. One that neither reads nor exits keeps the caller
// waiting.
std::string ChildProcess::end(int signal)
{
    // Cleared first, so that a second call returns at once and cannot signal a process that has
    // since been given the same id.
    const pid_t id = std::exchange(id_, 0);
    if (id == 0) {
        return {};
    }
    ::kill(id, signal);
    ::shutdown(channel_.socket(), SHUT_WR);
    int status = 0;
    while (::waitpid(id, &status, 0) < 0 && errno == EINTR) {
    }
    // Tested first, because the exit status has a meaning only for a child that exited by itself.
    if (WIFSIGNALED(status)) {
        return fmt::format("died of a signal ({})", ::strsignal(WTERMSIG(status)));
    }
    return status == 0 ? "" : fmt::format("ended with status {}", WEXITSTATUS(status));
}

} // namespace drive
