#pragma once

namespace drive {

// A free loopback port, held for a server that is stopped and started again. While this object lives the port is
// given to no connection and to no server that asks for any free port, so a server started again can always listen
// on it. The hold itself never listens: a server that allows its address to be reused takes the port while it runs.
class ReservedPort {
public:
    // Any free one for 0.
    explicit ReservedPort(int number = 0);
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;
    ~ReservedPort();

    int number() const { return number_; }

private:
    int socket_ = -1;
    int number_ = 0;
};

} // namespace drive
