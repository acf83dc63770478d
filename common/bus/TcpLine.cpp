/*
 * Gives callers blocking, deadline-bound transfers over one non-blocking IPv4 socket. connectTo()
 * must succeed before the transfer calls do anything; write() and readExact() then try the socket
 * first and sleep in pollFor() only when it cannot go on. They share fd_, where -1 means not
 * connected, and a failed connectTo() leaves it so.
 */
#include "common/bus/TcpLine.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/platform/ProgramEnd.h"

namespace bus {
namespace {

// inet_pton takes dotted-decimal text only, so a host name is refused here and no name lookup can
// hold up the caller.
bool ipv4(const QString& text, in_addr& out)
{
    return inet_pton(AF_INET, text.toLatin1().constData(), &out) == 1;
}

// A steady clock, so setting the system time cannot stretch or cut short a running deadline.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int kEndCheckMs = 20;

// poll() for up to `timeoutMs`, in short steps that give up once the program's end has begun
// (0, as a time-out); an interrupted step is made again.
int pollFor(int fd, short events, qint64 timeoutMs)
{
    const qint64 deadline = nowMs() + qMax<qint64>(0, timeoutMs);
    for (;;) {
        if (platform::programEnding())
            return 0;
        const qint64 left = deadline - nowMs();
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(qBound(qint64(0), left, qint64(kEndCheckMs))));
        if (ready < 0 && errno == EINTR)
            continue;
        // With 50 ms to go the steps are about 20, 20 and 10: only the last, which covers all that
        // is left, may return 0 as the real time-out.
        if (ready != 0 || left <= kEndCheckMs)
            return ready;
    }
}

}  // namespace

TcpLine::~TcpLine()
{
    close();
}

bool TcpLine::fail(const QString& what)
{
    // Reads errno before close() can change it; callers whose failure came another way set errno
    // first.
    error_ = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    close();
    return false;
}

bool TcpLine::connectTo(const QString& host, quint16 port, int connectTimeoutMs, const QString& localAddress)
{
    close();
    error_.clear();
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    if (!ipv4(localAddress, local.sin_addr) || !ipv4(host, remote.sin_addr)) {
        error_ = QStringLiteral("not an IPv4 address: %1").arg(host);
        return false;
    }
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0)
        return fail(QStringLiteral("socket"));
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return fail(QStringLiteral("bind"));
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        // A non-blocking connect normally reports EINPROGRESS; the socket turns writable once the
        // attempt has ended, well or badly.
        if (errno != EINPROGRESS)
            return fail(QStringLiteral("connect"));
        const int ready = pollFor(fd_, POLLOUT, connectTimeoutMs);
        if (ready <= 0) {
            if (ready == 0)
                errno = ETIMEDOUT;
            return fail(QStringLiteral("connect"));
        }
        // Writable does not mean connected: SO_ERROR holds the outcome, such as a refusal, and is
        // copied to errno for fail().
        int soError = 0;
        socklen_t len = sizeof soError;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            if (soError != 0)
                errno = soError;
            return fail(QStringLiteral("connect"));
        }
    }
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

bool TcpLine::write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return false;
    // One limit for the whole buffer, not for each piece: the default read time-out of 700 ms
    // gives 2700 ms.
    const qint64 deadline = nowMs() + (readTimeoutMs_ > 0 ? readTimeoutMs_ : 0) + 2000;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::send(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
        if (w > 0) {
            done += w;
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EINTR) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        const qint64 left = deadline - nowMs();
        if (left <= 0 || platform::programEnding())
            return false;
        pollFor(fd_, POLLOUT, left);
    }
    return true;
}

QByteArray TcpLine::readExact(int n)
{
    QByteArray out;
    if (fd_ < 0 || n <= 0)
        return out;
    out.reserve(n);
    const qint64 deadline = nowMs() + (readTimeoutMs_ > 0 ? readTimeoutMs_ : 0);
    char buffer[4096];
    while (out.size() < n) {
        // Asks for no more than is still missing, so bytes beyond n stay in the socket for the
        // next read. It runs before the deadline test, so even a zero time-out collects what has
        // already arrived.
        const ssize_t r = ::recv(fd_, buffer, std::min<size_t>(sizeof buffer, static_cast<size_t>(n - out.size())), 0);
        if (r > 0) {
            out.append(buffer, static_cast<qsizetype>(r));
            continue;
        }
        if (r == 0 || (errno != EAGAIN && errno != EINTR))
            break;  // the peer closed, or the connection failed
        const qint64 left = deadline - nowMs();
        if (left <= 0 || platform::programEnding())
            break;
        pollFor(fd_, POLLIN, left);
    }
    return out;
}

QByteArray TcpLine::readPending()
{
    QByteArray out;
    if (fd_ < 0)
        return out;
    char buffer[4096];
    for (;;) {
        const ssize_t r = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        // Nothing waiting, a closed peer and an error all end the loop alike, with what was
        // gathered so far.
        if (r <= 0)
            break;
        out.append(buffer, static_cast<qsizetype>(r));
    }
    return out;
}

void TcpLine::closeGracefully()
{
    if (fd_ >= 0)
        ::shutdown(fd_, SHUT_WR);
    close();
}

void TcpLine::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Makes isConnected() false and a repeated close() do nothing.
    fd_ = -1;
}

}  // namespace bus
