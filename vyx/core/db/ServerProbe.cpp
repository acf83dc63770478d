#include "vyx/core/db/ServerProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <QByteArray>

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

void appendInt(QByteArray& packet, quint32 v)
{
    packet.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// The wire protocol's connect request (XDR, big-endian): op_connect, for op_attach, connect
// version 3, generic architecture, no file name, no protocol offered, no user data. A server
// at work turns it down at once (op_reject).
QByteArray connectRequest()
{
    QByteArray p;
    for (quint32 v : {1u /* op_connect */, 19u /* op_attach */, 3u /* CONNECT_VERSION3 */, 1u /* arch_generic */,
                      0u /* file name length */, 0u /* protocols */, 0u /* user data length */})
        appendInt(p, v);
    return p;
}

// The operations a server answers a connect request with: op_accept, op_reject, op_response,
// op_accept_data, op_cond_accept.
bool connectReply(quint32 operation)
{
    return operation == 3 || operation == 4 || operation == 9 || operation == 94 || operation == 98;
}

bool probe(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (::connect(fd, address, length) != 0) {
        if (errno != EINPROGRESS)
            return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, remainingMs(deadline)) != 1)
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    const QByteArray request = connectRequest();
    if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
        return false;
    // Only the server protocol's own answer counts: a listener that takes the connection and
    // closes it (or answers something else) is no server at work.
    unsigned char reply[4];
    size_t got = 0;
    while (got < sizeof reply) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, remainingMs(deadline)) != 1)
            return false;
        const ssize_t n = ::recv(fd, reply + got, sizeof reply - got, 0);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return connectReply(quint32(reply[0]) << 24 | quint32(reply[1]) << 16 | quint32(reply[2]) << 8 | reply[3]);
}

}  // namespace

bool serverAtWork(const QString& server, int budgetMs)
{
    if (server.isEmpty())
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(budgetMs);
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    const QByteArray host = (slash < 0 ? server : server.left(slash)).toLocal8Bit();
    const QByteArray service = slash < 0 ? QByteArrayLiteral("3050") : server.mid(slash + 1).toLocal8Bit();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), service.constData(), &hints, &found) != 0 || !found)
        return false;
    bool atWork = false;
    for (addrinfo* a = found; a && !atWork && remainingMs(deadline) > 0; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        atWork = probe(fd, a->ai_addr, a->ai_addrlen, deadline);
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return atWork;
}

}  // namespace db
