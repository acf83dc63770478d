/*
 * Serves a SimBus over TCP from one background thread. start() opens the listening socket and a
 * wake-up pipe and then starts the thread; run() accepts a client and stays in serve() until that
 * connection ends, so further clients wait in the listen queue. serve() cuts the byte stream into
 * messages and hands their frames to the bus. stop() sets a flag and writes to the pipe, which
 * both loops poll next to their socket, then joins the thread.
 */
#include "sim/TcpEndpoint.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "sim/SimBus.h"

namespace sim {
namespace {

constexpr int kPrefix = 4;

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool sendAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; otherwise SIGPIPE would by default end the process.
        const ssize_t w = ::send(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        done += w;
    }
    return true;
}

}  // namespace

TcpEndpoint::TcpEndpoint(SimBus& bus, std::uint32_t serialNumber, const QString& host, quint16 port)
    : bus_(bus)
    , serial_(serialNumber)
    , host_(host)
    , port_(port)
{
}

TcpEndpoint::~TcpEndpoint()
{
    stop();
}

bool TcpEndpoint::start()
{
    if (isRunning())
        return true;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port_);
    // Only a numeric IPv4 address passes; a host name such as localhost is refused.
    if (inet_pton(AF_INET, host_.toLatin1().constData(), &address.sin_addr) != 1) {
        error_ = QStringLiteral("not an IPv4 address: %1").arg(host_);
        return false;
    }
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0) {
        error_ = systemError("socket");
        return false;
    }
    // Lets a restarted simulator bind the port while connections of the previous run are still in
    // TIME_WAIT.
    const int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(listen_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listen_, 8) != 0) {
        // The message is made before stop(), whose close calls could change errno.
        error_ = systemError("listen") + QStringLiteral(" (%1:%2)").arg(host_).arg(port_);
        stop();
        return false;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error_ = systemError("pipe");
        stop();
        return false;
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    // Cleared before the thread starts, so that an endpoint that was stopped can be started again.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void TcpEndpoint::stop()
{
    if (thread_.joinable()) {
        // The flag is set before the byte is written, so a woken loop finds it set. Nobody reads
        // the byte, so the pipe stays readable and a poll entered later returns at once as well.
        stopping_ = true;
        const char c = 'x';
        [[maybe_unused]] auto r = ::write(wakeWrite_, &c, 1);
        thread_.join();
    }
    // The descriptors are closed only after the join, since the thread polls them. Setting them to
    // -1 makes a second stop() do nothing.
    for (int* fd : {&listen_, &wakeRead_, &wakeWrite_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void TcpEndpoint::run()
{
    while (!stopping_) {
        pollfd fds[2] = {{listen_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (stopping_)
            break;
        // revents starts at 0 on each turn, so a poll interrupted by a signal also ends up here
        // and goes round again.
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        JournalEntry entry;
        entry.kind = JournalEntry::Kind::Connection;
        entry.time = QDateTime::currentDateTime();
        entry.elapsedMs = bus_.elapsedMs();
        bus_.journal().append(entry);
        if (!closeAtOnce_)
            serve(client);
        ::close(client);
    }
}

void TcpEndpoint::serve(int client)
{
    QByteArray buffer;
    char chunk[4096];
    while (!stopping_) {
        pollfd fds[2] = {{client, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A hang-up or error is let through to recv, whose result of 0 or less then ends the
        // connection.
        if (stopping_ || !(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
        if (n <= 0)
            return;  // the client has closed
        buffer.append(chunk, static_cast<qsizetype>(n));
        // Whole messages: prefix, then a frame as long as its length field says.
        while (buffer.size() >= kPrefix + bus::kHeadSize) {
            // The length is in bytes 3-4 of the frame, so bytes 7-8 of the message, and counts the
            // whole frame with head and CRC. With a length of 20, the message is complete at 24
            // bytes; until then it stays in the buffer for the next recv.
            const int length = bus::getU16Be(buffer, kPrefix + 3);
            if (length < bus::kFrameOverhead || length > bus::kMaxFrameLength)
                return;  // no frame can follow: the adapter drops the connection
            if (buffer.size() < kPrefix + length)
                break;
            const std::uint32_t serial = bus::getU32Le(buffer, 0);
            const QByteArray frame = buffer.mid(kPrefix, length);
            buffer.remove(0, kPrefix + length);
            // The message has already been taken from the buffer, so the ones behind it are still
            // served.
            if (serial != serial_) {
                JournalEntry entry;
                entry.time = QDateTime::currentDateTime();
                entry.elapsedMs = bus_.elapsedMs();
                entry.address = static_cast<std::uint8_t>(frame[0]);
                entry.request = frame;
                entry.deviceFound = false;
                bus_.journal().append(entry);
                continue;
            }
            const SimBus::Response response = bus_.handle(frame);
            if (response.bytes.isEmpty())
                continue;
            // The wait holds up this thread: later messages of the client are handled after it,
            // and stop() returns only once it is over.
            if (response.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
            if (!sendAll(client, response.bytes))
                return;
        }
    }
}

}  // namespace sim
