#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace drive {

// A process that is talked to in lines. It does not outlive this object, nor this program.
class ChildProcess {
public:
    // The child's side of the line.
    class Channel {
    public:
        explicit Channel(int socket) : socket_(socket) {}

        int socket() const { return socket_; }
        void writeLine(std::string line) const;

        // Nothing once the other side has gone.
        std::optional<std::string> readLine();

    private:
        int socket_;
        std::string received_;
    };

    // Forks. The child runs the function and exits with its result; its standard output goes to standard error.
    explicit ChildProcess(const std::function<int(Channel&)>& run);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    Channel& channel() { return channel_; }
    pid_t id() const { return id_; }

    // Hangs up, sends the signal if one is given, and waits. Says how it failed; empty for an exit status of 0.
    std::string end(int signal = 0);

private:
    pid_t id_ = 0;
    Channel channel_{-1};
};

} // namespace drive
