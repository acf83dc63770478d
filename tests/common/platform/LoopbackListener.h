#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A TCP socket listening on 127.0.0.1 at a port the system picks, for a test's stand-in of a
// peer; fd is -1 (and port 0) when it could not be opened. The caller closes fd.
struct LoopbackListener {
    int fd = -1;
    int port = 0;
};

inline LoopbackListener listenOnLoopback(int backlog)
{
    LoopbackListener l;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return l;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd, backlog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return l;
    }
    l.fd = fd;
    l.port = ntohs(a.sin_port);
    return l;
}
