/*
 * Plays the far side of a serial line over a pseudo-terminal pair: the program opens slavePath()
 * while this class reads and writes the master. Bytes flow only after start() has succeeded.
 * received() and waitForReceived() both go through drain(), which empties the master into one
 * buffer that stop() does not clear.
 */
#include "sim/TextPeer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

TextPeer::~TextPeer()
{
    stop();
}

bool TextPeer::start()
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        error_ = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // Raw mode keeps the terminal layer from echoing, collecting lines or translating CR and LF,
    // so bytes pass as written.
    for (int fd : {master_, slave_}) {
        struct termios tio { };
        tcgetattr(fd, &tio);
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    // drain() reads until nothing is left; with a blocking master its last read would hang.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    return true;
}

void TextPeer::stop()
{
    for (int* fd : {&master_, &slave_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void TextPeer::drain()
{
    if (master_ < 0)
        return;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            return;
        received_.append(buffer, static_cast<int>(n));
    }
}

QByteArray TextPeer::received()
{
    drain();
    return received_;
}

bool TextPeer::waitForReceived(int n, int timeoutMs)
{
    // n counts all bytes kept so far, not just those of this call. Draining comes before the
    // deadline check, so a time-out of 0 still reads once.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        drain();
        if (received_.size() >= n)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool TextPeer::send(const QByteArray& chunk)
{
    if (master_ < 0)
        return false;
    return ::write(master_, chunk.constData(), static_cast<size_t>(chunk.size())) == chunk.size();
}

}  // namespace sim
