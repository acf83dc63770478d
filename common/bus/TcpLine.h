#pragma once

#include <QByteArray>
#include <QString>

namespace bus {

// A blocking TCP client connection as the LAN adapters are reached: bound locally
// before it connects, a connect time-out, reads of an exact byte count within a read
// time-out. The host is an IPv4 address in dotted form (what the controller settings
// hold). Not thread-safe: its owner serialises the calls. Once the program's end has begun
// (platform::programEnding()) every wait of it gives up within a few milliseconds.
class TcpLine {
public:
    TcpLine() = default;
    ~TcpLine();
    TcpLine(const TcpLine&) = delete;
    TcpLine& operator=(const TcpLine&) = delete;

    // Binds to `localAddress` (any local port) and connects to host:port, giving up
    // after `connectTimeoutMs`. Any failure gives false with errorString(). A line
    // that was connected is closed first.
    bool connectTo(const QString& host, quint16 port, int connectTimeoutMs,
                   const QString& localAddress = QStringLiteral("0.0.0.0"));
    bool isConnected() const { return fd_ >= 0; }

    // The time a read may take in all, from its call (ms).
    void setReadTimeout(int ms) { readTimeoutMs_ = ms; }
    int readTimeout() const { return readTimeoutMs_; }

    // Writes the whole buffer; false when not all of it could be written.
    bool write(const QByteArray& bytes);
    // Up to n bytes: returns when n bytes have arrived, when the read time-out has
    // passed or when the peer has closed; fewer than n bytes in the last two cases.
    QByteArray readExact(int n);
    // The bytes that have already arrived and wait to be read, without waiting.
    QByteArray readPending();

    // Ends the connection gracefully: no more sending (the peer sees the end of the
    // stream), then the socket is closed.
    void closeGracefully();
    // Closes the socket at once.
    void close();

    QString errorString() const { return error_; }

private:
    bool fail(const QString& what);

    int fd_ = -1;
    int readTimeoutMs_ = 700;
    QString error_;
};

}  // namespace bus
