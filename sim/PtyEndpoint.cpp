/*
 * Serves a SimBus over a pseudo-terminal from one background thread. start() opens the pair and a
 * wake pipe, then launches run(), which polls the master side, cuts the incoming bytes into
 * requests and passes them to answer(); that asks the bus and writes the reply back. Requests are
 * cut by RequestFramer or, for devices framed by quiet, gathered in a buffer of their own until a
 * silence or a length known from the head ends them. The thread uses the descriptors until it
 * ends, so stop() joins it before closing them.
 */
#include "sim/PtyEndpoint.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>

#include "common/bus/SerialLine.h"
#include "sim/RequestFramer.h"
#include "sim/SimBus.h"

namespace sim {

PtyEndpoint::PtyEndpoint(SimBus& bus, int gapMs)
    : bus_(bus)
    , gapMs_(gapMs)
{
}

PtyEndpoint::~PtyEndpoint()
{
    stop();
}

bool PtyEndpoint::start()
{
    if (isRunning())
        return true;
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        error_ = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // Raw on both sides: no echo of replies back into the request stream.
    for (int fd : {master_, slave_}) {
        struct termios tio { };
        tcgetattr(fd, &tio);
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    // With a non-blocking master a full line makes write return EAGAIN, so answer() can keep
    // looking at stopping_ instead of hanging.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        // The message is built before stop(), whose calls could change errno.
        error_ = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        stop();
        return false;
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    // Cleared before the thread starts; left over from an earlier stop(), it would end run() at
    // once.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void PtyEndpoint::stop()
{
    if (thread_.joinable()) {
        // Set before the wake byte is written, so the thread sees it when poll returns; an idle
        // poll has no time limit and would not end by itself.
        stopping_ = true;
        const char c = 'x';
        [[maybe_unused]] auto r = ::write(wakeWrite_, &c, 1);
        thread_.join();
    }
    // Also runs when no thread was started, which cleans up after a start() that failed halfway.
    // The -1 makes a second stop() harmless.
    for (int* fd : {&master_, &slave_, &wakeRead_, &wakeWrite_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool PtyEndpoint::linkTo(const QString& linkPath)
{
    // QFile::link does not replace an existing file, so an old link has to go first.
    QFile::remove(linkPath);
    return QFile::link(slavePath_, linkPath);
}

bool PtyEndpoint::lineSettings(bus::LineSettings& out) const
{
    return slave_ >= 0 && bus::SerialLine::readBack(slave_, out);
}

void PtyEndpoint::answer(const QByteArray& frame)
{
    const SimBus::Response response = bus_.handle(frame);
    if (response.bytes.isEmpty())
        return;
    // The delay is slept on the serving thread: later requests wait in the line meanwhile, and
    // stop() waits until it is over.
    if (response.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
    int done = 0;
    while (done < response.bytes.size() && !stopping_) {
        const ssize_t w
            = ::write(master_, response.bytes.constData() + done, static_cast<size_t>(response.bytes.size() - done));
        if (w > 0) {
            done += static_cast<int>(w);
        } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
            break;
        } else {
            // No room in the line, or an interrupted write: waits for room, but at most 50 ms,
            // since the wake pipe is not polled here and stopping_ must be tested again.
            struct pollfd p {
                master_, POLLOUT, 0
            };
            poll(&p, 1, 50);
        }
    }
    ++repliesWritten_;
}

void PtyEndpoint::run()
{
    RequestFramer framer;
    QByteArray quiet;  // a request to a device framed by quiet, until the line goes quiet
    auto lastByte = std::chrono::steady_clock::now();
    char buffer[4096];
    while (!stopping_) {
        struct pollfd fds[2] = {{master_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        // A frame whose length follows from its head (RequestFramer::lengthWithoutField)
        // is waited for as a frame with a length field is: a silence of gapMs_ drops it.
        const bool quietFixed = RequestFramer::lengthWithoutField(quiet) > 0;
        // An unfinished frame of known length waits gapMs_, a request framed by quiet kQuietGapMs,
        // and an idle line without limit until a byte or the wake pipe ends the poll.
        const int timeout = quietFixed || framer.hasPartial() ? gapMs_ : !quiet.isEmpty() ? kQuietGapMs : -1;
        const int ready = poll(fds, 2, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (stopping_)
            break;
        if (ready == 0) {
            if (quietFixed) {
                if (std::chrono::steady_clock::now() - lastByte >= std::chrono::milliseconds(gapMs_))
                    quiet.clear();
            } else if (!quiet.isEmpty()) {
                // Here the silence completes the request, while in the branches around it a
                // silence discards one.
                const QByteArray frame = quiet;
                quiet.clear();
                answer(frame);
            } else if (framer.hasPartial()
                       && std::chrono::steady_clock::now() - lastByte >= std::chrono::milliseconds(gapMs_)) {
                framer.reset();
            }
            continue;
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            // Nothing readable (a hang-up cannot last while we hold the slave).
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        lastByte = std::chrono::steady_clock::now();
        const QByteArray bytes(buffer, static_cast<int>(n));
        // The first byte, the address, picks the way of framing only at the start of a request.
        // Once one has begun, further bytes join it whatever their value.
        if (!quiet.isEmpty() || (!framer.hasPartial() && bus_.framedByQuiet(static_cast<std::uint8_t>(bytes[0])))) {
            quiet.append(bytes);
            // A frame whose length follows from its head ends with its last byte.
            if (const int length = RequestFramer::lengthWithoutField(quiet); length > 0 && quiet.size() >= length) {
                const QByteArray frame = quiet.left(length);
                // Bytes beyond the frame stay as the start of the next request: with a length of
                // 20 and 23 bytes gathered, 3 remain.
                quiet.remove(0, length);
                answer(frame);
            }
            continue;
        }
        framer.feed(bytes);
        // One read can complete several frames; they are answered in the order they came.
        for (const QByteArray& frame : framer.takeFrames())
            answer(frame);
    }
}

}  // namespace sim
