/*
 * Holds a loopback port by binding a TCP socket to it without listening, until the destructor
 * closes the socket.
 */
#include "drive/ReservedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

namespace drive {

// Close-on-exec keeps the hold out of any program that a child process turns into.
ReservedPort::ReservedPort(int number) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const int isOn = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(number));
    socklen_t length = sizeof address;
    // Address reuse must be set before bind. For port 0 the system picks one, and getsockname
    // writes it back into the address.
    const bool isHeld = socket_ >= 0 && ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn) == 0 &&
                        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (!isHeld) {
        // Kept first, because close may change errno.
        const int error = errno;
        if (socket_ >= 0) {
            ::close(socket_);
        }
        throw std::system_error(error, std::generic_category(), "cannot hold port " + std::to_string(number));
    }
    number_ = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort()
{
    ::close(socket_);
}

} // namespace drive
