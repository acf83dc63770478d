#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include <QByteArray>
#include <QString>

namespace sim {

class SimBus;

// A LAN adapter in front of the devices of a SimBus: listens on host:port (a loopback
// address 127.0.0.x and port 9901 for the Qvex 700's adapter) and serves one client
// connection at a time. Each request message is the adapter's serial number (4 bytes,
// least significant first) followed by a bus frame; a frame behind the adapter's own
// number goes to the bus, whose reply goes back as it is, without the prefix. A
// message with another number gets no answer (journalled as not answered). The bus
// journal also gets an entry for every connection a client opens.
class TcpEndpoint {
public:
    static constexpr quint16 kDefaultPort = 9901;

    TcpEndpoint(SimBus& bus, std::uint32_t serialNumber, const QString& host = QStringLiteral("127.0.0.1"),
                quint16 port = kDefaultPort);
    ~TcpEndpoint();
    TcpEndpoint(const TcpEndpoint&) = delete;
    TcpEndpoint& operator=(const TcpEndpoint&) = delete;

    // Binds, listens and starts serving; false with errorString() on failure.
    bool start();
    void stop();
    bool isRunning() const { return thread_.joinable(); }

    // The fault of an adapter that takes every connection and closes it at once.
    void setCloseAtOnce(bool on) { closeAtOnce_ = on; }

    QString host() const { return host_; }
    quint16 port() const { return port_; }
    std::uint32_t serialNumber() const { return serial_; }
    QString errorString() const { return error_; }

private:
    void run();
    void serve(int client);

    SimBus& bus_;
    std::uint32_t serial_;
    QString host_;
    quint16 port_;
    int listen_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString error_;
    std::atomic<bool> closeAtOnce_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace sim
