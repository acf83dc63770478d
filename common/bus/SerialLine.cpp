/*
 * Drives a serial port through a non-blocking descriptor and makes its time-outs with poll.
 * Opening maps the name to a device, claims it, applies the stored settings and RTS mode and
 * empties the buffers; a failure leaves the port closed with the reason recorded. Settings,
 * time-outs and RTS mode live in the object, so they can be set before opening and outlast a
 * close. Input sits in two places, the kernel's buffer and the held bytes: counting moves it from
 * the first to the second, and a read takes the held bytes first, which keeps the order.
 */
#include "common/bus/SerialLine.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "common/bus/LineSpeed.h"
#include "common/bus/PortMap.h"

namespace bus {
namespace {

using Clock = std::chrono::steady_clock;

qint64 msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

SerialLine::~SerialLine()
{
    close();
}

void SerialLine::setName(const QString& name)
{
    // Setting the name already in use leaves an open port open.
    if (name == name_)
        return;
    close();
    name_ = name;
}

void SerialLine::fail(OpenFailure kind, const QString& text)
{
    failure_ = kind;
    error_ = text;
}

bool SerialLine::open()
{
    if (fd_ >= 0)
        return true;
    failure_ = OpenFailure::None;
    error_.clear();
    // The map is consulted at each real open, so a changed entry takes effect once the port is
    // closed and opened again.
    devicePath_ = serialDevicePath(name_);
    if (devicePath_.isEmpty()) {
        fail(OpenFailure::Missing, QStringLiteral("No port name"));
        return false;
    }
    const QByteArray path = devicePath_.toLocal8Bit();
    // O_NONBLOCK keeps the open from waiting for a carrier and lets later reads and writes return
    // at once; O_NOCTTY keeps the line from becoming the process's controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // These codes mean that no device stands behind the path; the rest, such as EBUSY or
        // EACCES, count as a device that cannot be opened.
        const bool missing = err == ENOENT || err == ENODEV || err == ENXIO || err == ENOTDIR;
        fail(missing ? OpenFailure::Missing : OpenFailure::Unopenable,
             QStringLiteral("Port %1 (%2): %3").arg(name_, devicePath_, errnoText(err)));
        return false;
    }
    struct termios tio { };
    if (tcgetattr(fd, &tio) != 0) {
        // Saved before the close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        fail(OpenFailure::Setup,
             QStringLiteral("Port %1 (%2) is not a serial line: %3").arg(name_, devicePath_, errnoText(err)));
        return false;
    }
    ioctl(fd, TIOCEXCL);  // one user at a time, as a Windows COM port; not for root
    // applySettings() works on fd_, so the descriptor is stored first and taken back if the
    // settings are refused.
    fd_ = fd;
    if (!applySettings()) {
        const QString text = error_;
        ::close(fd_);
        fd_ = -1;
        fail(OpenFailure::Setup, text);
        return false;
    }
    // The result is ignored, so a device that refuses RTS still opens.
    setRtsControl(rtsControl_);
    // Bytes that came in before the settings took effect may have been received at another speed,
    // so they are dropped.
    tcflush(fd_, TCIOFLUSH);
    return true;
}

void SerialLine::close()
{
    if (fd_ < 0)
        return;
    // Exclusive use is a state of the terminal, not of this descriptor, so it is lifted in case
    // another descriptor keeps the terminal open.
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    held_.clear();
}

bool SerialLine::setSettings(const LineSettings& s)
{
    // Stored even when the port is closed or refuses them; the next open applies them again.
    settings_ = s;
    return fd_ < 0 || applySettings();
}

bool SerialLine::applySettings()
{
    struct termios tio { };
    if (tcgetattr(fd_, &tio) != 0) {
        error_ = errnoText(errno);
        return false;
    }
    // This call also sets 8 data bits and no parity, so it has to come before the character format
    // is filled in.
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    switch (settings_.dataBits) {
    case 5:
        tio.c_cflag |= CS5;
        break;
    case 6:
        tio.c_cflag |= CS6;
        break;
    case 7:
        tio.c_cflag |= CS7;
        break;
    default:
        tio.c_cflag |= CS8;
        break;
    }
    switch (settings_.parity) {
    case Parity::None:
        break;
    case Parity::Odd:
        tio.c_cflag |= PARENB | PARODD;
        break;
    case Parity::Even:
        tio.c_cflag |= PARENB;
        break;
    case Parity::Mark:
        // With CMSPAR set, PARODD chooses between mark and space instead of odd and even.
        tio.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
    case Parity::Space:
        tio.c_cflag |= PARENB | CMSPAR;
        break;
    }
    // termios knows one or two stop bits; one and a half goes out as two, as
    // with 8 data bits on most UARTs.
    if (settings_.stopBits != StopBits::One)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // The kernel hands over what it has without waiting; the waiting is done by poll in read().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    // A standard speed first, so no speed of an earlier termios2 call is carried
    // over; the real speed follows through termios2.
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(fd_, TCSANOW, &tio) != 0) {
        error_ = QStringLiteral("Port %1: settings refused: %2").arg(name_, errnoText(errno));
        return false;
    }
    // Has to follow tcsetattr: it rereads the record and changes just the speed, while the reverse
    // order would put 9600 back.
    if (!detail::setLineSpeed(fd_, settings_.baudRate)) {
        error_
            = QStringLiteral("Port %1: speed %2 refused: %3").arg(name_).arg(settings_.baudRate).arg(errnoText(errno));
        return false;
    }
    return true;
}

bool SerialLine::purge()
{
    // Held bytes are input as well; left here, they would be read as the start of the next reply.
    held_.clear();
    if (fd_ < 0)
        return false;
    return tcflush(fd_, TCIOFLUSH) == 0;
}

int SerialLine::bytesAvailable()
{
    if (fd_ < 0)
        return 0;
    // Whatever waits in the terminal layer moves into the held bytes (the line is opened
    // non-blocking), so the count can grow past the layer's own buffer.
    char chunk[4096];
    // The loop ends when a read gives nothing or fails for a reason other than an interruption.
    for (;;) {
        const ssize_t r = ::read(fd_, chunk, sizeof chunk);
        if (r > 0) {
            held_.append(chunk, static_cast<qsizetype>(r));
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        break;
    }
    return static_cast<int>(held_.size());
}

bool SerialLine::waitForInput(int ms)
{
    if (fd_ < 0)
        return false;
    // poll sees just the kernel's buffer, so without this check the wait could run its full time
    // with held input at hand.
    if (!held_.isEmpty())
        return true;
    struct pollfd p {
        fd_, POLLIN, 0
    };
    // Input, a hang-up or an error; an interrupted wait counts as none.
    return poll(&p, 1, qMax(0, ms)) > 0;
}

int SerialLine::write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return 0;
    const auto start = Clock::now();
    int done = 0;
    // The kernel may take part of the buffer, so the rest is offered again. The time limit counts
    // from the start of the call and is checked when a write takes nothing: with 2000 ms allowed
    // and 1500 gone, poll waits at most 500.
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (r > 0) {
            done += static_cast<int>(r);
            continue;
        }
        if (r < 0 && errno != EAGAIN && errno != EINTR) {
            error_ = errnoText(errno);
            break;
        }
        const qint64 left = writeTimeoutMs_ - msSince(start);
        if (left <= 0) {
            error_ = QStringLiteral("Write time-out");
            break;
        }
        struct pollfd p {
            fd_, POLLOUT, 0
        };
        poll(&p, 1, static_cast<int>(left));
    }
    return done;
}

int SerialLine::read(char* buffer, int n)
{
    if (fd_ < 0)
        return -1;
    if (n <= 0)
        return 0;
    // The held bytes first, as bytes that came at the start of this read.
    const int taken = static_cast<int>(std::min<qsizetype>(n, held_.size()));
    std::copy(held_.constBegin(), held_.constBegin() + taken, buffer);
    held_.remove(0, taken);
    if (taken == n)
        return n;
    const auto start = Clock::now();
    const bool hasTotal = timeouts_.multiplierMs > 0 || timeouts_.constantMs > 0;
    // The total covers the full request, held bytes included: multiplier 2, constant 50 and n = 20
    // give 90 ms.
    const qint64 total = hasTotal ? qint64(qMax(0, timeouts_.multiplierMs)) * n + qMax(0, timeouts_.constantMs) : -1;
    const bool hasInterval = timeouts_.intervalMs > 0;
    // If held bytes were taken, the gap to the next byte is measured from the start of this call.
    auto lastByte = start;
    int got = taken;
    while (got < n) {
        qint64 wait = -1;
        if (hasTotal) {
            wait = total - msSince(start);
            if (wait <= 0)
                break;
        }
        if (hasInterval && got > 0) {
            const qint64 gapLeft = timeouts_.intervalMs - msSince(lastByte);
            if (gapLeft <= 0)
                break;
            // The nearer limit wins: with 30 ms left in total and 10 ms of the gap, poll waits 10.
            wait = wait < 0 ? gapLeft : qMin(wait, gapLeft);
        }
        struct pollfd p {
            fd_, POLLIN, 0
        };
        const int ready = poll(&p, 1, wait < 0 ? -1 : static_cast<int>(wait));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            error_ = errnoText(errno);
            // Bytes already received are not lost to the error; the caller gets the short count.
            return got > 0 ? got : -1;
        }
        if (ready == 0)
            continue;  // a time-out: the checks above end the loop
        const ssize_t r = ::read(fd_, buffer + got, static_cast<size_t>(n - got));
        if (r > 0) {
            got += static_cast<int>(r);
            lastByte = Clock::now();
        } else if (r < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        } else {
            // Hang-up or an error: nothing more will come.
            if (r < 0)
                error_ = errnoText(errno);
            break;
        }
    }
    return got;
}

bool SerialLine::setRts(bool on)
{
    if (fd_ < 0)
        return false;
    int bits = TIOCM_RTS;
    return ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}

bool SerialLine::setRtsControl(RtsControl mode)
{
    // Remembered for a closed port, since open() applies it.
    rtsControl_ = mode;
    if (fd_ < 0)
        return true;
    struct serial_rs485 rs485 { };
    if (mode == RtsControl::Toggle) {
        rs485.flags = SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
        return ioctl(fd_, TIOCSRS485, &rs485) == 0;
    }
    // The driver's own RS-485 control has to be off before RTS is lowered, or the driver would go
    // on switching the line. A driver without this mode fails the query and goes straight on.
    if (ioctl(fd_, TIOCGRS485, &rs485) == 0 && (rs485.flags & SER_RS485_ENABLED)) {
        rs485.flags &= ~static_cast<__u32>(SER_RS485_ENABLED);
        ioctl(fd_, TIOCSRS485, &rs485);
    }
    return setRts(false);
}

bool SerialLine::readBack(int fd, LineSettings& out)
{
    struct termios tio { };
    if (tcgetattr(fd, &tio) != 0)
        return false;
    switch (tio.c_cflag & CSIZE) {
    case CS5:
        out.dataBits = 5;
        break;
    case CS6:
        out.dataBits = 6;
        break;
    case CS7:
        out.dataBits = 7;
        break;
    default:
        out.dataBits = 8;
        break;
    }
    // PARENB is tested first, because the other two parity bits mean nothing without it.
    if (!(tio.c_cflag & PARENB))
        out.parity = Parity::None;
    else if (tio.c_cflag & CMSPAR)
        out.parity = (tio.c_cflag & PARODD) ? Parity::Mark : Parity::Space;
    else
        out.parity = (tio.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    // One and a half stop bits were set as two, so they come back as Two.
    out.stopBits = (tio.c_cflag & CSTOPB) ? StopBits::Two : StopBits::One;
    out.baudRate = detail::lineSpeed(fd);
    return true;
}

}  // namespace bus
